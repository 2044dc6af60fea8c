#pragma once

// town/clock: the game clock and the weather. The clock panel (TimerPanel, on
// the HUD) counts game minutes, picks the sky and the part-of-day icon and
// offers the three weather buttons; the weather (Weather, in the town) hears
// the buttons on the event bus and switches the rain and snow effects. The
// clock keeps its time in the settings store on pause and quit; the weather is
// never stored. Screens show and hide the panel; nothing here touches the
// avatar or the camera.

#include <string>

#include "Scripts/Data/Enums/SkyboxType.h"
#include "Scripts/Data/Enums/WeatherType.h"
#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The HUD's clock: one game minute a real second, counted on while the game is
// closed, shown as hours and minutes with the sky of the hour. Its panel stays
// active while hidden, so it counts and saves whatever screen is over it.
class TimerPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(TimerPanel, "TimerPanel")

 public:
  // The hour the clock shows at game minute 0.
  static constexpr float START_GAME_HOUR = 9.0f;
  static constexpr double kMinutesPerDay = 1440.0;
  // The chosen weather button is drawn at full alpha, the others at this.
  static constexpr float kUnchosenAlpha = 0.5f;

  engine::Handle<engine::Material> skyboxDay;  // sky materials, set by the scene
  engine::Handle<engine::Material> skyboxAfternoon;
  engine::Handle<engine::Material> skyboxNight;
  engine::Handle<engine::Text> timeText;    // without it the time is not shown
  engine::Handle<engine::Image> icon;       // the part-of-day icon
  engine::Handle<engine::CanvasGroup> sun;  // the weather buttons' groups
  engine::Handle<engine::CanvasGroup> rain;
  engine::Handle<engine::CanvasGroup> snow;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnclickSun() { ChooseWeather(WeatherType::Sun); }
  void OnclickRain() { ChooseWeather(WeatherType::Rain); }
  void OnclickSnow() { ChooseWeather(WeatherType::Snow); }

  // The stored minutes plus the real seconds since the stored last play.
  void LoadSavedTime();
  // Now and the minutes into the store, then written out.
  void SaveCurrentTime();
  // "HH:mm" of the game clock.
  std::string GetFormattedGameTime() const;
  // The sky and the icon of the hour, then the time text.
  void UpdateLightingAndSkybox();

  // Game minutes since START_GAME_HOUR of some day, 0 to 1440.
  double GameMinutes() const { return gameMinutes_; }
  // Any finite count of minutes, brought into one day; anything else reads as 0.
  void SetGameMinutes(double minutes);

 private:
  // The part of the day at a real hour, 0 to 24; 18.5 itself is still afternoon.
  static SkyboxType PartOfDay(double hour);
  void ChooseWeather(WeatherType weather);
  engine::Material* SkyOf(SkyboxType part) const;
  double StoredMinutes() const;

  double gameMinutes_ = 0.0;
  bool saidNoIcons_ = false;
};
