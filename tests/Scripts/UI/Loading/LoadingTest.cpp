#include "Scripts/UI/Loading/Loading.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::RemoteConfig;
using ZorvGame::RemoteConfig::RemoteConfigData;
using ZorvGame::RemoteConfig::RemoteConfigManager;
using ZorvGame::Tracking::TrackerType;
using ZorvGame::Tracking::TrackingManager;

constexpr int kTown = 1;

// A loading screen over an empty town scene; the managers it waits for are added as a case needs.
class LoadingTest : public enginetest::EngineTest {
 protected:
  LoadingTest() {
    engine.scenes().Register(kTown, "Town", [](engine::World&) {});
  }
  ~LoadingTest() override { engine::Log::SetEnabled(true); }

  Loading* AddLoading(std::vector<std::string> texts = {"a", "b", "c"}) {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("Loading");
    auto* loading = object->AddComponent<Loading>();
    loading->slider = world().CreateObject("Fill", object->transform())->AddComponent<engine::Image>();
    loading->loadingTxt = world().CreateObject("Text", object->transform())->AddComponent<engine::Text>();
    loading->loadings = std::move(texts);
    loading->nextSceneIndex = kTown;
    return loading;
  }
  // Analytics, the remote settings (fetched when asked) and the ad manager, as scene 0 has them.
  void AddManagers(bool fetch) {
    engine::World::Batch batch(world());
    world().CreateObject("TrackingManager")->AddComponent<TrackingManager>()->trackerTypes = {TrackerType::Firebase};
    settings.isGetRemoteConfig = fetch;
    world().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>()->remoteConfigData = &settings;
    world().CreateObject("AdManager")->AddComponent<Kelt::Ads::AdManager>();
  }
  // Seconds of frames until the town has loaded, at most a minute; notes the bar's fill on the way.
  double SecondsToTheTown() {
    const double start = clock.Now();
    for (int i = 0; i < 60 * 60 && engine.scenes().activeSceneIndex() != kTown; ++i) {
      if (const Loading* loading = world().FindFirst<Loading>(); loading && loading->slider)
        lastFill = loading->slider->fillAmount();
      Frame();
    }
    return clock.Now() - start;
  }

  RemoteConfigData settings;
  float lastFill = -1.0f;
};

struct WaitCase {
  const char* name;
  bool managers;
  RemoteConfig::Answer answer;
  double seconds;  // about: the waits, the half second after the advert and a few frames
};

class LoadingWaitTest : public LoadingTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LoadingWaitTest, EachWaitEndsAtItsLimitWhenWhatItWaitsForNeverComes) {
  RemoteConfig::Current().answer = GetParam().answer;
  if (GetParam().managers) AddManagers(true);
  AddLoading();
  const double seconds = SecondsToTheTown();
  EXPECT_GT(seconds, GetParam().seconds);
  EXPECT_LT(seconds, GetParam().seconds + 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, LoadingWaitTest,
    ::testing::Values(WaitCase{"NoManagerAtAllWaitsOutBoth", false, RemoteConfig::Answer::Success, 30.5},
                      WaitCase{"AFetchThatNeverAnswersWaitsOutOne", true, RemoteConfig::Answer::Never, 15.5},
                      WaitCase{"AFailedFetchGoesOnAtOnce", true, RemoteConfig::Answer::Failure, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The remote settings answer after 0.3 s; the bar is nowhere near full when the town loads.
TEST_F(LoadingTest, WithAFastAnswerTheTownLoadsBeforeTheBarIsFullAndTheDeveloperFlagIsSent) {
  AddManagers(true);
  AddLoading();
  EXPECT_LT(SecondsToTheTown(), 1.5);
  EXPECT_EQ(RemoteConfig::Current().fetches(), 1);
  const auto& records = engine::Analytics::Current().records();
  const auto property = std::find_if(records.begin(), records.end(), [](const auto& record) {
    return record.type == engine::Analytics::Record::Type::UserProperty && record.name == "is_developer";
  });
  ASSERT_NE(property, records.end());
  EXPECT_EQ(property->value, "false");
  EXPECT_GT(lastFill, 0.0f);
  EXPECT_LT(lastFill, 0.2f);
}

TEST_F(LoadingTest, TheTextCyclesEveryHalfSecondFromTheFirst) {
  const Loading* loading = AddLoading();
  std::vector<std::string> shown;
  for (int i = 0; i < 130; ++i) {
    Frame();
    if (shown.empty() || shown.back() != loading->loadingTxt->text) shown.push_back(loading->loadingTxt->text);
  }
  // 2.17 s: the first text, then every half second the next, the first again after the last.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(LoadingTest, NoTextsLeavesTheLabelAsItWas) {
  const Loading* loading = AddLoading({});
  loading->loadingTxt->text = "Loading";
  Frames(120);
  EXPECT_EQ(loading->loadingTxt->text, "Loading");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
