/*
 * Taps the clock panel's weather buttons and follows each tap to its results. A tap raises a
 * ChangeWeatherEvent on the event bus, the recorder keeps the type it hears, and the Weather
 * stores the same type and switches its rain and snow objects. Recorder and weather are built in
 * the fixture's constructor, before a test starts the panel, so the sunny event of the start is
 * heard too.
 */
#include "town/clock/Weather.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/ui/Button.h"
#include "tests/town/clock/ClockFixture.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// Every weather the bus carried, in order.
class WeatherRecorder : public engine::Behaviour {
  ENGINE_BEHAVIOUR(WeatherRecorder, "Tests.WeatherRecorder")

 public:
  std::vector<WeatherType> heard;
  void Awake() override { EventManager::Instance().AddListener(this, &WeatherRecorder::Hear); }
  void Hear(const ChangeWeatherEvent& e) { heard.push_back(e.type); }
};

// The clock panel and a weather with its two effects.
class WeatherTest : public ClockFixture {
 protected:
  WeatherTest() {
    engine::World::Batch batch(world());
    recorder = world().CreateObject("Recorder")->AddComponent<WeatherRecorder>();
    weather = world().CreateObject("Weather")->AddComponent<Weather>();
    weather->rain = Effect("Rain");
    weather->snow = Effect("Snow");
  }

  engine::GameObject* Effect(const std::string& name) {
    engine::GameObject* effect = world().CreateObject(name, weather->transform());
    // Both effects start hidden, so one that shows later was switched on by the weather.
    effect->SetActive(false);
    return effect;
  }
  void Tap(const char* name) { world().Find(name)->GetComponent<engine::Button>()->onClick.Invoke(); }
  bool Shown(const engine::Handle<engine::GameObject>& effect) const { return effect->activeSelf(); }
  // The order is sun, rain, snow, as in TapCase::alphas. 1.0 marks the highlighted button and 0.5
  // the others; floats hold both exactly, so plain equality works.
  std::vector<float> Alphas(const TimerPanel& panel) const {
    return {panel.sun->alpha, panel.rain->alpha, panel.snow->alpha};
  }

  WeatherRecorder* recorder = nullptr;
  Weather* weather = nullptr;
};

struct TapCase {
  const char* button;
  WeatherType weather;
  bool rainShown;
  bool snowShown;
  std::vector<float> alphas;  // sun, rain, snow
};

TEST_F(WeatherTest, EachButtonHighlightsItselfRaisesItsWeatherAndShowsOnlyItsEffect) {
  TimerPanel* panel = StartPanel();
  // The taps build on each other: rain must come back after snow has replaced it, and the closing
  // sun must hide the effect still showing.
  const std::vector<TapCase> taps = {
      {ClockPanelPrefab::kRainName, WeatherType::Rain, true, false, {0.5f, 1.0f, 0.5f}},
      {ClockPanelPrefab::kSnowName, WeatherType::Snow, false, true, {0.5f, 0.5f, 1.0f}},
      {ClockPanelPrefab::kRainName, WeatherType::Rain, true, false, {0.5f, 1.0f, 0.5f}},
      {ClockPanelPrefab::kSunName, WeatherType::Sun, false, false, {1.0f, 0.5f, 0.5f}},
  };
  std::vector<WeatherType> raised = {WeatherType::Sun};  // every start is sunny
  for (const TapCase& tap : taps) {
    SCOPED_TRACE(tap.button);
    Tap(tap.button);
    raised.push_back(tap.weather);
    // The whole history is compared, so a missing or doubled event fails at its tap. After the
    // second tap both lists read Sun, Rain, Snow.
    EXPECT_EQ(recorder->heard, raised);
    EXPECT_EQ(weather->currentWeather(), tap.weather);
    EXPECT_EQ(Shown(weather->rain), tap.rainShown);
    EXPECT_EQ(Shown(weather->snow), tap.snowShown);
    EXPECT_EQ(Alphas(*panel), tap.alphas);
  }
}

TEST_F(WeatherTest, ARestartIsSunnyWithTheSunButtonHighlighted) {
  TimerPanel* first = StartPanel();
  Tap(ClockPanelPrefab::kSnowName);
  world().Destroy(first->gameObject());
  // The same weather outlives both panels and last heard Snow, so the Sun found below has to come
  // from the second start.
  Frame(kShortFrame);
  TimerPanel* second = StartPanel();
  EXPECT_EQ(Alphas(*second), (std::vector<float>{1.0f, 0.5f, 0.5f}));
  EXPECT_EQ(weather->currentWeather(), WeatherType::Sun);
  EXPECT_FALSE(Shown(weather->snow));
}

// Kept for the scene's life from its first enable.
TEST_F(WeatherTest, ADisabledWeatherStillFollowsTheButtons) {
  StartPanel();
  weather->SetEnabled(false);
  Tap(ClockPanelPrefab::kRainName);
  EXPECT_EQ(weather->currentWeather(), WeatherType::Rain);
  EXPECT_TRUE(Shown(weather->rain));
}

TEST_F(WeatherTest, AWeatherItDoesNotKnowIsOnlyStored) {
  StartPanel();
  Tap(ClockPanelPrefab::kSnowName);
  // 7 is none of the three types used here. Snow is already showing, so a weather that hid
  // everything on an unknown type would fail.
  const auto unknown = static_cast<WeatherType>(7);
  EventManager::Instance().Raise(ChangeWeatherEvent{unknown});
  EXPECT_EQ(weather->currentWeather(), unknown);
  EXPECT_TRUE(Shown(weather->snow));
  EXPECT_FALSE(Shown(weather->rain));
}

}  // namespace
