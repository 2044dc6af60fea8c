/*
 * Builds the HUD's clock panel under the given canvas and wires it to its controller. One tinted
 * image carries both the UIPanel and the TimerPanel, and the icon, time text and weather buttons
 * are made as its children and stored in the TimerPanel's fields. The TimerPanel has to exist
 * before the buttons, because their click listeners are bound to it. The sky materials go through
 * the shared resources by name, so building the panel again reuses them. The hub gets the panel
 * last, when its fields are filled.
 */
#include "scenes/ClockPanelPrefab.h"

#include <memory>
#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "town/clock/TimerPanel.h"

namespace {
constexpr engine::Color kPanelColour{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kSunColour{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kRainColour{0.45f, 0.65f, 1.0f, 1.0f};
constexpr engine::Color kSnowColour{0.92f, 0.95f, 1.0f, 1.0f};
// The window clears to the sky's colour.
constexpr engine::Color kDaySky{0.55f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kAfternoonSky{0.95f, 0.68f, 0.45f, 1.0f};
constexpr engine::Color kNightSky{0.08f, 0.1f, 0.22f, 1.0f};
constexpr engine::Vector2 kButtonSize{120.0f, 80.0f};
// With buttons 120 wide, a step of 130 leaves a gap of 10 between neighbours.
constexpr float kButtonStep = 130.0f;  // from one button's right edge to the next one's

// The named sky, made once for the resources.
engine::Material* Sky(engine::Resources& resources, const std::string& name, engine::Color colour) {
  // A material already stored under this name wins, and the colour passed in is then ignored.
  if (auto* material = resources.Load<engine::Material>(name)) return material;
  auto material = std::make_unique<engine::Material>("Skybox");
  material->SetColor(colour);
  // The raw pointer is taken before the move, since the unique_ptr is empty once the resources own
  // the material.
  engine::Material* kept = material.get();
  resources.AddAsset(name, std::move(material));
  return kept;
}

// Makes one button and binds its click to a member function of the panel. fromRight counts places
// from the right edge: 0 puts the button's right edge at -20, 1 at -150 and 2 at -280. What comes
// back is the CanvasGroup added to the button, which is what the panel's weather fields hold.
engine::CanvasGroup* WeatherButton(engine::World& world, TimerPanel& panel, const char* name, int fromRight,
                                   engine::Color colour, const char* caption, void (TimerPanel::*onClick)()) {
  const UiWidgets::Place place{{1.0f, 0.5f}, {-20.0f - kButtonStep * static_cast<float>(fromRight), 0.0f}, kButtonSize};
  engine::Button* button = UiWidgets::Button(world, name, *panel.transform(), place, colour, caption);
  button->onClick.AddListener(&panel, onClick);
  return button->gameObject()->AddComponent<engine::CanvasGroup>();
}
}  // namespace

// Its panel is never deactivated when hidden (the default), so the clock counts and saves under any screen.
TimerPanel* ClockPanelPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::Image* back = UiWidgets::Image(world, kPanelName, *canvas.transform(),
                                         {{0.5f, 1.0f}, {0.0f, -20.0f}, {700.0f, 120.0f}}, kPanelColour);
  back->raycastTarget = false;  // a finger between the buttons reaches what is below
  engine::GameObject& object = *back->gameObject();
  object.AddComponent<ZorvGame::UI::UIPanel>()->useBackground = false;
  auto* panel = object.AddComponent<TimerPanel>();
  panel->icon = UiWidgets::Image(world, kIconName, *object.transform(), {{0.0f, 0.5f}, {20.0f, 0.0f}, {80.0f, 80.0f}},
                                 engine::Color::White());
  panel->timeText =
      UiWidgets::Label(world, kTimeTextName, *object.transform(), {{0.0f, 0.5f}, {110.0f, 0.0f}, {180.0f, 100.0f}}, "",
                       56);  // filled from the first frame
  AddSkies(engine::Resources::Current(), *panel);
  AddWeatherButtons(world, *panel);
  hub.TimerPanel = panel;
  return panel;
}

void ClockPanelPrefab::AddSkies(engine::Resources& resources, TimerPanel& panel) {
  panel.skyboxDay = Sky(resources, kSkyDay, kDaySky);
  panel.skyboxAfternoon = Sky(resources, kSkyAfternoon, kAfternoonSky);
  panel.skyboxNight = Sky(resources, kSkyNight, kNightSky);
}

// Three buttons reach 20 + 2 * 130 + 120 = 400 in from the right of the 700 wide panel, so Sun
// starts at 300, just past the time text, which ends at 110 + 180 = 290. A fourth button or a
// wider one would run into the time.
void ClockPanelPrefab::AddWeatherButtons(engine::World& world, TimerPanel& panel) {
  panel.sun = WeatherButton(world, panel, kSunName, 2, kSunColour, "Sun", &TimerPanel::OnclickSun);
  panel.rain = WeatherButton(world, panel, kRainName, 1, kRainColour, "Rain", &TimerPanel::OnclickRain);
  panel.snow = WeatherButton(world, panel, kSnowName, 0, kSnowColour, "Snow", &TimerPanel::OnclickSnow);
}
