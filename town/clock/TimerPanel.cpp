/*
 * Counts game minutes up by each frame's seconds and derives the clock text, the sky and the
 * part-of-day icon from that one number. Ticks and loaded time both pass through SetGameMinutes,
 * so the code that reads gameMinutes_ can rely on a value inside one day. Start restores the
 * number from the settings store; a pause or quit writes it back with the current date, from which
 * the next start works out the time away. The weather buttons share the panel but not the clock:
 * they only set their alphas and raise an event.
 */
#include "town/clock/TimerPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "Scripts/Event/ChangeWeatherEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/SettingsStore.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
constexpr double kMinutesPerHour = 60.0;
constexpr double kHoursPerDay = 24.0;
// Bounds of the day's parts in hours with fractions, so 18.5 is 18:30.
constexpr double kDawn = 5.0;
constexpr double kMorning = 8.0;
constexpr double kAfternoon = 16.0;
constexpr double kDusk = 18.5;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

void SetAlpha(engine::CanvasGroup* group, bool chosen) {
  if (group) group->alpha = chosen ? 1.0f : TimerPanel::kUnchosenAlpha;
}
}  // namespace

void TimerPanel::Start() {
  if (!skyboxDay || !skyboxAfternoon || !skyboxNight)
    engine::Log::Error("TimerPanel: a sky material is missing; the camera's background shows in its place");
  LoadSavedTime();
  // Goes through the button's own path, so the event is raised too and listeners already
  // registered turn to sun.
  OnclickSun();  // every start is sunny
}

void TimerPanel::Update() {
  // Seconds are added as minutes: a frame of 0.02 s moves the clock 0.02 game minutes, and a whole
  // game day takes 1440 s.
  SetGameMinutes(gameMinutes_ + engine::Time::deltaTime());
  UpdateLightingAndSkybox();
}

// Resuming adds nothing: only the next start counts the time away.
void TimerPanel::OnApplicationPause(bool paused) {
  if (paused) SaveCurrentTime();
}

void TimerPanel::OnApplicationQuit() { SaveCurrentTime(); }

void TimerPanel::SetGameMinutes(double minutes) {
  // A NaN kept here would stay for good, since each later tick adds to it.
  if (!std::isfinite(minutes)) minutes = 0.0;
  // fmod keeps the sign, hence the step after it: 1500 becomes 60, while -30 stays -30 and is then
  // lifted to 1410.
  minutes = std::fmod(minutes, kMinutesPerDay);
  if (minutes < 0.0) minutes += kMinutesPerDay;
  gameMinutes_ = minutes < kMinutesPerDay ? minutes : 0.0;  // a tiny negative rounds up to a whole day
}

void TimerPanel::LoadSavedTime() {
  // The date's key stands for the whole save: without it the stored minutes are not looked at.
  if (!Store().HasKey(PlayerPrefParamater::LastPlayedTime)) {
    SetGameMinutes(0.0);
    return;
  }
  double minutes = StoredMinutes();
  // An unreadable date was said by the store helper; the stored minutes go on with nothing added.
  if (const auto lastPlayed = PlayerPrefsExtension::GetDateTime(PlayerPrefParamater::LastPlayedTime)) {
    // Seconds away count as game minutes: 100 stored and an hour away give 3700, which wraps to
    // 820, shown as 22:40.
    const auto away = std::chrono::duration<double>(DateTimeText::Now() - *lastPlayed).count();
    minutes += std::max(0.0, away);  // a clock set back counts no time away
  }
  SetGameMinutes(minutes);
}

double TimerPanel::StoredMinutes() const {
  const float stored = Store().GetFloat(PlayerPrefParamater::GameMinutes, 0.0f);
  if (std::isfinite(stored)) return stored;
  engine::Log::WarningF("TimerPanel: stored {0} is {1}; the clock starts from 0", PlayerPrefParamater::GameMinutes,
                        stored);
  return 0.0;
}

void TimerPanel::SaveCurrentTime() {
  // Date and minutes belong together: loading adds the time since this date to these minutes, so
  // saving only one would count time twice or lose it.
  PlayerPrefsExtension::SetDateTime(PlayerPrefParamater::LastPlayedTime, DateTimeText::Now());
  Store().SetFloat(PlayerPrefParamater::GameMinutes, static_cast<float>(gameMinutes_));
  Store().Flush();  // a failed write is said by the store
}

std::string TimerPanel::GetFormattedGameTime() const {
  // At 905.7 game minutes this is 1445.7: hour 24 wraps to 0 and minute 1445 to 5, giving "00:05".
  // The casts cut fractions off, so the minute never reads 60.
  const double minutes = gameMinutes_ + START_GAME_HOUR * kMinutesPerHour;
  const int hours = static_cast<int>(minutes / kMinutesPerHour) % static_cast<int>(kHoursPerDay);
  const int minute = static_cast<int>(minutes) % static_cast<int>(kMinutesPerHour);
  return fmt::format("{0:02}:{1:02}", hours, minute);
}

SkyboxType TimerPanel::PartOfDay(double hour) {
  // Early morning and evening share one sky. The bounds are half-open except dusk, and whatever is
  // left over is night.
  if ((hour >= kDawn && hour < kMorning) || (hour >= kAfternoon && hour <= kDusk)) return SkyboxType::Afternoon;
  if (hour >= kMorning && hour < kAfternoon) return SkyboxType::Day;
  return SkyboxType::Night;
}

void TimerPanel::UpdateLightingAndSkybox() {
  const double hour = std::fmod(gameMinutes_ / kMinutesPerHour + START_GAME_HOUR, kHoursPerDay);
  const SkyboxType part = PartOfDay(hour);
  engine::RenderSettings::SetSkybox(SkyOf(part));
  if (engine::Image* image = icon.Get()) {
    const GameManager* game = GameManager::Instance();
    const SpriteCollection* sprites = game ? game->spriteCollection.Get() : nullptr;
    if (sprites) {
      const auto found = sprites->spriteSkybox.find(part);
      // A part without a sprite clears the icon, whereas a missing collection leaves the old one.
      image->sprite.Reset(found == sprites->spriteSkybox.end() ? nullptr : found->second);
    } else if (!saidNoIcons_) {
      // This runs every frame, so the flag limits the warning to one per panel.
      saidNoIcons_ = true;
      engine::Log::Warning("TimerPanel: no sprite collection; the part-of-day icon stays as it is");
    }
  }
  if (engine::Text* text = timeText.Get()) text->text = GetFormattedGameTime();
}

engine::Material* TimerPanel::SkyOf(SkyboxType part) const {
  switch (part) {
    case SkyboxType::Day: return skyboxDay.Get();
    case SkyboxType::Afternoon: return skyboxAfternoon.Get();
    case SkyboxType::Night: return skyboxNight.Get();
  }
  return skyboxDay.Get();
}

void TimerPanel::ChooseWeather(WeatherType weather) {
  SetAlpha(sun.Get(), weather == WeatherType::Sun);
  SetAlpha(rain.Get(), weather == WeatherType::Rain);
  SetAlpha(snow.Get(), weather == WeatherType::Snow);
  EventManager::Instance().Raise(ChangeWeatherEvent{weather});
}
