// Analytics, attribution, review, URLs, push messages, device and haptics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/log/Trace.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/StoreReview.h"
#include "engine/services/UrlOpener.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Analytics;

// Turns trace records into plain strings that a test can compare whole, field order included. The
// constructor hooks the writer in before the test body runs, and the destructor undoes the shared
// state before the base fixture is torn down.
class OutsideServicesTest : public enginetest::EngineTest {
 protected:
  OutsideServicesTest() {
    // The writer keeps a pointer to this fixture, so it must be taken out again before the fixture
    // is gone.
    engine::Trace::SetWriter([this](std::string_view kind, const nlohmann::ordered_json& fields) {
      // One record becomes its kind, a space and its JSON, such as review {"step":"request"}. The
      // ordered JSON type keeps the fields in the order they were added, so a changed order fails
      // a comparison.
      trace.push_back(std::string(kind) + " " + fields.dump());
    });
  }
  ~OutsideServicesTest() override {
    engine::Trace::SetWriter(nullptr);
    // Tests here change the device through Current(), so its settings are put back for whatever
    // runs next.
    engine::Device::Current().Reset();
  }
  std::vector<std::string> trace;
};

TEST_F(OutsideServicesTest, TheDependencyCheckAnswersAfterItsFrames) {
  Analytics& analytics = Analytics::Current();
  // A wait of 3 frames means that three frames pass in silence and the fourth brings the answer.
  analytics.dependencyCheckFrames = 3;
  std::vector<bool> answers;
  analytics.CheckDependencies([&](bool ok) { answers.push_back(ok); });
  // The switch is turned between the two checks. The first still answers true, so an answer is
  // fixed when the check is asked for and not when it is delivered.
  analytics.dependenciesAvailable = false;
  analytics.CheckDependencies([&](bool ok) { answers.push_back(ok); });
  Frames(3);
  EXPECT_TRUE(answers.empty());
  Frame();
  // Both checks were asked in the same frame, so both answers arrive in the same later one, in the
  // order asked.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(OutsideServicesTest, EventsKeepTheirTypedParametersInOrder) {
  Analytics& analytics = Analytics::Current();
  std::vector<std::string> written;
  // The listener hears a record during the call that logs it, so no frame has to run before the
  // lines are compared.
  analytics.AddListener([&](const Analytics::Record& r) { written.push_back(Analytics::ToJson(r).dump()); });
  analytics.LogEvent("buy_balo_dolla", {{"balo_type", std::string("Wings")}});
  // A parameter keeps the type it is given: the double is written as 0.25 and the integer as 3,
  // without quotes or a decimal point. 0.25 is exact in binary, so its text is too.
  analytics.LogEvent("custom_ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.25}, {"count", std::int64_t{3}}});
  analytics.LogEvent("AdsInter_CallLoad");
  analytics.SetUserProperty("is_developer", "false");
  analytics.LogScreenView("Shop");
  // Parameters are written as an array of name and value pairs, which keeps their order. An event
  // without parameters still has an empty array, and a screen view carries its screen as the
  // parameter screen_name.
  EXPECT_EQ(written, (std::vector<std::string>{
                         R"({"type":"event","name":"buy_balo_dolla","params":[["balo_type","Wings"]]})",
                         R"({"type":"event","name":"custom_ad_impression","params":[["ad_platform","AppLovin"],["value",0.25],["count",3]]})",
                         R"({"type":"event","name":"AdsInter_CallLoad","params":[]})",
                         R"({"type":"user_property","name":"is_developer","value":"false"})",
                         R"({"type":"screen_view","name":"screen_view","params":[["screen_name","Shop"]]})",
                     }));
  // The trace has its own form: it leaves out the type, and a user property is told apart by the
  // key user_property. Indexes 1 and 3 are the second and fourth calls above.
  EXPECT_EQ(trace[1], R"(analytics {"name":"custom_ad_impression","params":[["ad_platform","AppLovin"],["value",0.25],["count",3]]})");
  EXPECT_EQ(trace[3], R"(analytics {"user_property":"is_developer","value":"false"})");
  EXPECT_EQ(analytics.records().size(), 5u);
}

TEST_F(OutsideServicesTest, AttributionRecordsAdvertRevenueInFieldOrder) {
  // The values are given by position, in the order the trace line below names them.
  engine::Attribution::Current().TrackAdRevenue({"AppLovin", "USD", 0.5, "unit-1", "AppLovin", "Rewarded"});
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0],
            R"(attribution {"source":"AppLovin","currency":"USD","revenue":0.5,"ad_unit":"unit-1","network":"AppLovin","placement":"Rewarded"})");
}

TEST_F(OutsideServicesTest, ReviewOperationsCompleteAsScripted) {
  engine::StoreReview& review = engine::StoreReview::Current();
  // The wait applies to the request and to the launch separately, so the whole flow needs two
  // waits.
  review.framesToComplete = 2;
  std::vector<std::string> heard;
  review.RequestReviewFlow([&](bool ok, engine::StoreReview::Info info, const std::string&) {
    heard.push_back(ok ? "prepared" : "not prepared");
    // The launch needs the info handed to this callback, so it can start only once the request has
    // answered. Its own wait begins then.
    review.LaunchReviewFlow(info, [&](bool launched, const std::string& error) { heard.push_back(launched ? "launched" : error); });
  });
  Frames(2);
  EXPECT_TRUE(heard.empty());
  // Six frames in all are enough for both steps, one after the other.
  Frames(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "launched"}));
  heard.clear();
  // Only the request is made to fail. The launch is still tried with the info of the failed
  // request and fails as well, though its own switch is untouched.
  review.requestSucceeds = false;
  review.RequestReviewFlow([&](bool ok, engine::StoreReview::Info info, const std::string& error) {
    heard.push_back(ok ? "prepared" : error);
    review.LaunchReviewFlow(info, [&](bool launched, const std::string& why) { heard.push_back(launched ? "launched" : why); });
  });
  Frames(6);
  EXPECT_EQ(heard, (std::vector<std::string>{"review service unavailable", "review flow failed"}));
  // Failed attempts count too: one good round and one failed round make two requests and two
  // launches, and the trace shows all four.
  EXPECT_EQ(review.requests(), 2);
  EXPECT_EQ(review.launches(), 2);
  EXPECT_EQ(trace, (std::vector<std::string>{R"(review {"step":"request"})", R"(review {"step":"launch"})",
                                             R"(review {"step":"request"})", R"(review {"step":"launch"})"}));
}

TEST_F(OutsideServicesTest, UrlsAreRecordedAndPushEventsArriveOnTheQueue) {
  engine::UrlOpener::Current().OpenURL("https://play.example/store/apps/details?id=com.town.game");
  EXPECT_EQ(engine::UrlOpener::Current().opened().size(), 1u);
  EXPECT_EQ(trace,
            (std::vector<std::string>{R"(url {"url":"https://play.example/store/apps/details?id=com.town.game"})"}));

  engine::PushMessaging& push = engine::PushMessaging::Current();
  std::vector<std::string> heard;
  push.tokenReceived.Add([&](const std::string& token) { heard.push_back("token " + token); });
  // The id is kept because it is what takes this listener off again below.
  const int id = push.messageReceived.Add([&](const std::string& from, const engine::PushMessaging::Data& data) {
    heard.push_back("message " + from + " " + data.at("k"));
  });
  push.DeliverToken("abc");
  push.DeliverMessage("server", {{"k", "v"}});
  // Delivering only queues the event. Listeners run in the next frame, so code that delivers must
  // not expect an effect at once.
  EXPECT_TRUE(heard.empty());
  Frame();
  // The token and the message go to different listeners but keep the order in which they were
  // delivered.
  EXPECT_EQ(heard, (std::vector<std::string>{"token abc", "message server v"}));
  // With the listener removed, the same message leaves the count at 2.
  push.messageReceived.Remove(id);
  push.DeliverMessage("server", {{"k", "v"}});
  Frame();
  EXPECT_EQ(heard.size(), 2u);

  engine::Haptics::Current().PlayContinuous(0.5f, 0.2f, 0.1f);
  EXPECT_EQ(engine::Haptics::Current().played().size(), 1u);
}

TEST_F(OutsideServicesTest, DeviceSettingsComeFromNameValueOptions) {
  engine::Device& device = engine::Device::Current();
  std::string problem;
  // Set takes one NAME=VALUE text. It returns true when the setting was applied, and otherwise
  // false with the reason in problem.
  EXPECT_TRUE(device.Set("network=none", problem));
  EXPECT_EQ(device.reachability, engine::Device::Reachability::NotReachable);
  EXPECT_TRUE(device.Set("density=2", problem));
  EXPECT_EQ(device.density(), 2.0f);
  // The density also drives the screen: 2 times the 160 dots per inch of density 1 gives 320.
  EXPECT_EQ(engine::Screen::Current().dpi(), 320.0f);
  EXPECT_TRUE(device.Set("region=VN", problem));
  EXPECT_TRUE(device.Set("package=com.other", problem));
  EXPECT_TRUE(device.Set("platform=iphone", problem));
  EXPECT_TRUE(device.Set("remote-config=never", problem));
  // Some device options are handed on to other services, so the result is looked for there and not
  // on the device.
  EXPECT_EQ(engine::RemoteConfig::Current().answer, engine::RemoteConfig::Answer::Never);
  EXPECT_TRUE(device.Set("remote-config-delay=2.5", problem));
  EXPECT_EQ(engine::RemoteConfig::Current().delaySeconds, 2.5);
  EXPECT_TRUE(device.Set("store-review=failure", problem));
  // One store-review value sets both steps of the review, the request and the launch.
  EXPECT_FALSE(engine::StoreReview::Current().requestSucceeds);
  EXPECT_FALSE(engine::StoreReview::Current().launchSucceeds);
  EXPECT_TRUE(device.Set("store-review=success", problem));
  EXPECT_TRUE(engine::StoreReview::Current().launchSucceeds);
  // Each text is paired with its full message. A name without a value, an unknown name and a bad
  // value are told apart, and the bounds differ: a delay may be 0, a density may not.
  const std::pair<const char*, const char*> bad[] = {
      {"remote-config=later", "the remote configuration's answer is success, failure or never, not 'later'"},
      {"remote-config-delay=-1", "the remote configuration's delay is seconds, 0 or more, not '-1'"},
      {"network", "device setting 'network' is not NAME=VALUE"},
      {"network=5g", "network is none, carrier or wifi, not '5g'"},
      {"density=-1", "density is a number above 0, not '-1'"},
      {"colour=red",
       "unknown device setting 'colour' (network, region, platform, package, density, remote-config, "
       "remote-config-delay, store-review)"},
      {"store-review=later", "store-review is success or failure, not 'later'"},
  };
  for (const auto& [text, why] : bad) {
    EXPECT_FALSE(device.Set(text, problem)) << text;
    // The same string is used for all the cases, so a message has to replace the one before it and
    // not be added to it.
    EXPECT_EQ(problem, why);
  }
}

}  // namespace

namespace {

// The answer comes on the main-thread queue once its real seconds have passed; a fetch set to never has none.
TEST_F(OutsideServicesTest, TheRemoteConfigurationAnswersAfterItsDelayOrNever) {
  engine::RemoteConfig& remote = engine::RemoteConfig::Current();
  // Half a second must fall between 20 and 40 frames, so the test holds for frames longer than
  // 0.0125 s and shorter than 0.025 s.
  remote.delaySeconds = 0.5;
  std::vector<bool> answers;
  remote.Fetch([&answers](bool success) { answers.push_back(success); });
  Frames(20);
  EXPECT_TRUE(answers.empty());
  Frames(20);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  remote.answer = engine::RemoteConfig::Answer::Never;
  remote.Fetch([&answers](bool success) { answers.push_back(success); });
  // 600 frames are fifteen times the 40 that were enough for the first answer, and still nothing
  // is added.
  Frames(600);
  EXPECT_EQ(answers.size(), 1u);
  // A fetch counts when it is made, so the unanswered one is included.
  EXPECT_EQ(remote.fetches(), 2);
}

}  // namespace
