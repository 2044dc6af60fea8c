/*
 * Builds the settings screen with three switches and a close button, and the HUD button that opens
 * it. Each switch sends its click to a SettingPanel method, and the panel holds the switch's icon
 * image with a pair of sprites for on and off. Icons are painted once and then shared through the
 * resources by name. The hub must already hold its InGamePanel when Add runs, or no open button is
 * made.
 */
#include "scenes/SettingPrefab.h"

#include <memory>

#include "Scripts/Data/IconPainter.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/Setting/SettingPanel.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kSwitchColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kOpenColour{0.55f, 0.6f, 0.7f, 1.0f};
constexpr engine::Vector2 kSwitchSize{640.0f, 120.0f};

// The icon of a switch in one state, kept by the resources for the whole run.
engine::Sprite* Icon(const std::string& caption, bool on) {
  engine::Resources& resources = engine::Resources::Current();
  // The name is the cache key and differs by caption and state: Music gives Setting_Music_On and
  // Setting_Music_Off.
  const std::string name = "Setting_" + caption + (on ? "_On" : "_Off");
  if (auto* made = resources.Load<engine::Sprite>(name)) return made;
  std::unique_ptr<engine::Sprite> sprite = IconPainter::IconOf(on ? "settings" : "settingsOff", caption, name);
  // The pointer is taken before the move, since the unique_ptr is empty afterwards. The resources
  // own the sprite, and callers only borrow it.
  engine::Sprite* kept = sprite.get();
  resources.AddAsset(name, std::move(sprite));
  return kept;
}
}  // namespace

// Drawn over the HUD, so the screen takes every finger while it is open.
SettingPanel* SettingPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  const UiWidgets::ScreenParts screen = UiWidgets::Screen(world, kPanelName, *canvas.transform(),
                                                          {.windowName = "SettingWindow",
                                                           .windowSize = {800.0f, 700.0f},
                                                           .titleName = "SettingTitle",
                                                           .title = "Settings"});
  screen.panel->disableWhenHidden = true;
  auto* panel = screen.object->AddComponent<SettingPanel>();
  engine::Transform& window = *screen.window->transform();
  // The i_sound field, ChangeSound and _spritesSounds all belong to the row captioned Music, and
  // the i_music set to the row captioned Sound. Keep each set together when changing a row.
  panel->i_sound = AddSwitch(world, window, "BtnMusic", "Music", 130.0f, *panel, &SettingPanel::ChangeSound);
  // The on sprite comes first and the off sprite second, in all three pairs. The on sprite was
  // already made by AddSwitch, so this call finds it in the resources.
  panel->_spritesSounds = {Icon("Music", true), Icon("Music", false)};
  panel->i_music = AddSwitch(world, window, "BtnSound", "Sound", -10.0f, *panel, &SettingPanel::ChangeMusic);
  panel->_spritesMusic = {Icon("Sound", true), Icon("Sound", false)};
  panel->i_vibra = AddSwitch(world, window, "BtnVibra", "Vibration", -150.0f, *panel, &SettingPanel::ChangeVibra);
  panel->_spritesVibra = {Icon("Vibration", true), Icon("Vibration", false)};
  UiWidgets::Button(world, kCloseButtonName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &SettingPanel::Close);
  hub.otherScreens.emplace_back(panel);
  hub.SettingPanel = panel;
  // The screen itself works without a HUD; only its open button is left out.
  if (InGamePanel* hud = hub.InGamePanel.Get()) AddOpenButton(world, *hud);
  return panel;
}

// Builds one row and returns its icon, so the panel can change the picture later. The method to
// call comes as a member pointer, which lets the three rows share this code. Rows are 140 units
// apart (130, -10, -150) and 120 tall, leaving gaps of 20.
engine::Image* SettingPrefab::AddSwitch(engine::World& world, engine::Transform& window, const std::string& name,
                                        const std::string& caption, float y, SettingPanel& panel,
                                        void (SettingPanel::*flip)()) {
  engine::Button* button =
      UiWidgets::Button(world, name, window, {{0.5f, 0.5f}, {0.0f, y}, kSwitchSize}, kSwitchColour, "");
  button->onClick.AddListener(&panel, flip);
  engine::Transform& inside = *button->transform();
  UiWidgets::Label(world, name + "Label", inside, {{0.0f, 0.5f}, {40.0f, 0.0f}, {400.0f, 80.0f}}, caption, 48)->color =
      engine::Color::White();
  engine::Image* icon = UiWidgets::Image(world, name + "Icon", inside, {{1.0f, 0.5f}, {-30.0f, 0.0f}, {96.0f, 96.0f}},
                                         engine::Color::White());
  icon->raycastTarget = false;
  // Shows on to begin with, whatever the saved setting is; no setting is read here.
  icon->sprite = Icon(caption, true);
  return icon;
}

// Under the gun, and hidden with it while a screen is open.
void SettingPrefab::AddOpenButton(engine::World& world, InGamePanel& hud) {
  engine::GameObject* right = hud.Right.Get();
  // The button has no other parent to go to, so a HUD without its right group gets none.
  if (!right) return;
  UiWidgets::Button(world, kOpenButtonName, *right->transform(), {{1.0f, 1.0f}, {-25.0f, -300.0f}, {110.0f, 100.0f}},
                    kOpenColour, "Set")
      ->onClick.AddListener(&hud, &InGamePanel::OnSettingPanel);
}
