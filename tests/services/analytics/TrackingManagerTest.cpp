/*
 * Drives the static tracking calls and compares what reaches the analytics service, written as
 * text by Received(). Most tests follow one order: Wake() builds the manager and its trackers,
 * AnswerDependencyCheck() steps the frames until the service has answered, and only then are
 * events sent. The others break that order on purpose, by sending before a manager exists, before
 * the answer or after a failed check. What is sent at such a time is dropped, not queued.
 */
#include "services/analytics/TrackingManager.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "services/analytics/FirebaseTracker.h"
#include "support/EngineFixture.h"

namespace {

using engine::Analytics;
using ZorvGame::Tracking::FirebaseTracker;
using ZorvGame::Tracking::TrackerType;
using ZorvGame::Tracking::TrackingManager;

// What reached the analytics service, one line a record: "event name a=1 b=\"x\"",
// "property name=value", "screen screen_view screen_name=\"Shop\"".
std::vector<std::string> Received() {
  std::vector<std::string> lines;
  for (const auto& record : Analytics::Current().records()) {
    if (record.type == Analytics::Record::Type::UserProperty) {
      lines.push_back("property " + record.name + "=" + record.value);
      // A user property carries a single value and no parameter list, so its line is already
      // complete.
      continue;
    }
    std::string line = (record.type == Analytics::Record::Type::Event ? "event " : "screen ") + record.name;
    // Wraps the one parameter in a list, converts it to JSON and takes the value out of its name
    // and value pair. JSON keeps text in quotes and numbers bare, so level="3" and n=7 also show
    // which type was sent.
    for (const auto& p : record.params) line += " " + p.name + "=" + Analytics::ParamsJson({p})[0][1].dump();
    lines.push_back(line);
  }
  return lines;
}

// One call of each kind: event, user property, level and screen. Once the service is ready, each
// of them leaves one record per tracker.
void SendOneOfEach() {
  TrackingManager::TrackEvent("bare");
  TrackingManager::TrackUserProperty("is_developer", "false");
  TrackingManager::TrackLevelStart(3);
  TrackingManager::TrackScreen("Shop");
}

class TrackingManagerTest : public enginetest::EngineTest {
 protected:
  // The log and collection switches are set through static calls, and waking a manager turns the
  // log off. Both go back on here so that the next test does not inherit them.
  ~TrackingManagerTest() override {
    TrackingManager::SetEnableUserDataCollected(true);
    engine::Log::SetEnabled(true);
  }

  TrackingManager* Wake(std::vector<TrackerType> types = {TrackerType::Firebase}) {
    // The batch stays open until the function returns, so the manager wakes with trackerTypes
    // already filled. Trackers are built on waking, and types set later would come too late.
    engine::World::Batch batch(world());
    auto* manager = world().CreateObject("TrackingManager")->AddComponent<TrackingManager>();
    manager->trackerTypes = std::move(types);
    return manager;
  }
  // The service answers its dependency check a few frames after it was asked.
  void AnswerDependencyCheck() { Frames(Analytics::Current().dependencyCheckFrames + 2); }
};

TEST_F(TrackingManagerTest, CallsBeforeAnyManagerWokeDoNothing) {
  SendOneOfEach();
  // The switch, too, must cope with having no tracker to pass its value to.
  TrackingManager::SetEnableUserDataCollected(false);
  EXPECT_TRUE(TrackingManager::Trackers().empty());
  EXPECT_TRUE(Analytics::Current().records().empty());
}

TEST_F(TrackingManagerTest, WakingSwitchesTheLogOffAndBuildsOneTrackerPerFirebaseEntry) {
  // Turned on first, so that finding it off afterwards can only be the work of Wake().
  engine::Log::SetEnabled(true);
  Wake({TrackerType::Firebase, TrackerType::ByteBrew, TrackerType::Firebase});
  EXPECT_FALSE(engine::Log::IsEnabled());
  // Three entries give two trackers: the ByteBrew entry builds none and the repeated Firebase
  // entry is not merged. One event therefore arrives twice.
  EXPECT_EQ(TrackingManager::Trackers().size(), 2u);
  AnswerDependencyCheck();
  TrackingManager::TrackEvent("twice");
  EXPECT_EQ(Received(), (std::vector<std::string>{"event twice", "event twice"}));
}

TEST_F(TrackingManagerTest, WhatIsSentBeforeTheServiceIsReadyIsLost) {
  TrackingManager* manager = Wake();
  TrackingManager::TrackEvent("early");
  // The flag turns true only with the service's answer, so it tells whether an event sent now
  // would arrive.
  EXPECT_FALSE(manager->firebase_init);
  AnswerDependencyCheck();
  EXPECT_TRUE(manager->firebase_init);
  TrackingManager::TrackEvent("late");
  EXPECT_EQ(Received(), (std::vector<std::string>{"event late"}));
}

TEST_F(TrackingManagerTest, AFailedDependencyCheckDropsEverythingForTheRun) {
  // Has to be set before Wake(), because waking is what asks for the check.
  Analytics::Current().dependenciesAvailable = false;
  TrackingManager* manager = Wake();
  AnswerDependencyCheck();
  SendOneOfEach();
  EXPECT_FALSE(manager->firebase_init);
  EXPECT_TRUE(Analytics::Current().records().empty());
}

// Screen views honour the switch too: nothing of the player leaves the game once it is off.
TEST_F(TrackingManagerTest, WithCollectionSwitchedOffNothingIsSentScreenViewsIncluded) {
  Wake();
  AnswerDependencyCheck();
  TrackingManager::SetEnableUserDataCollected(false);
  // The cast holds because Wake() with its default list builds a single Firebase tracker.
  EXPECT_FALSE(static_cast<FirebaseTracker&>(*TrackingManager::Trackers()[0]).canCollectData);
  SendOneOfEach();
  EXPECT_TRUE(Analytics::Current().records().empty());

  // Sending again after switching back on must give exactly four records; more would mean that the
  // calls made while it was off had been stored.
  TrackingManager::SetEnableUserDataCollected(true);
  SendOneOfEach();
  EXPECT_EQ(Received(), (std::vector<std::string>{"event bare", "property is_developer=false",
                                                  "event play_level level=\"3\"",
                                                  "screen screen_view screen_name=\"Shop\""}));
}

// Each overload gets its own event name, so a wrong line points at the form that broke. The
// fractions 0.5 and 1.25 are exact in binary and print without rounding digits. The level calls
// send the level as text but the play time as a number, and an empty parameter list still sends
// its event.
TEST_F(TrackingManagerTest, EveryFormSendsItsParametersInOrder) {
  Wake();
  AnswerDependencyCheck();
  TrackingManager::TrackEvent("buy_balo_dolla", "balo_type", "Default");
  TrackingManager::TrackEvent("a", "n", 7);
  TrackingManager::TrackEvent("b", "p", "x", "q", "y");
  TrackingManager::TrackEvent("c", "p", "x", "q", 2);
  TrackingManager::TrackEvent("d", "p", 1, "q", 2);
  TrackingManager::TrackEvent("e", "p", "x", "q", 0.5f);
  TrackingManager::TrackEvent("f", "p", "x", "q", "y", "r", "z");
  TrackingManager::TrackEvent("g", "p", "x", "q", "y", "r", 3);
  TrackingManager::TrackEvent("h", std::vector<TrackingManager::Parameter>{{"v", 1.25}, {"w", std::string("t")}});
  TrackingManager::TrackEvent("empty", std::vector<TrackingManager::Parameter>{});
  TrackingManager::TrackLevelCompleted(4, 90);
  TrackingManager::TrackLevelFail(5, 12);
  EXPECT_EQ(Received(), (std::vector<std::string>{"event buy_balo_dolla balo_type=\"Default\"",
                                                  "event a n=7",
                                                  "event b p=\"x\" q=\"y\"",
                                                  "event c p=\"x\" q=2",
                                                  "event d p=1 q=2",
                                                  "event e p=\"x\" q=0.5",
                                                  "event f p=\"x\" q=\"y\" r=\"z\"",
                                                  "event g p=\"x\" q=\"y\" r=3",
                                                  "event h v=1.25 w=\"t\"",
                                                  "event empty",
                                                  "event finish_level level=\"4\" play_time=90",
                                                  "event fail_level level=\"5\" play_time=12"}));
}

TEST_F(TrackingManagerTest, NoTrackerTypesMeansNoTrackersAndSilence) {
  Wake({});
  AnswerDependencyCheck();
  SendOneOfEach();
  // An empty list is taken as it is; no default tracker is put in its place.
  EXPECT_TRUE(TrackingManager::Trackers().empty());
  EXPECT_TRUE(Analytics::Current().records().empty());
}

TEST_F(TrackingManagerTest, TheTrackersGoWithTheManagerThatBuiltThem) {
  TrackingManager* manager = Wake();
  // The manager pointer must not be used after this, so the check below goes through the static
  // list, one frame later.
  world().Destroy(manager->gameObject());
  Frame();
  EXPECT_TRUE(TrackingManager::Trackers().empty());
}

}  // namespace
