#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Resources;
class Transform;
class World;
}  // namespace engine

class InGamePanel;
class SettingPanel;
class UIManager;

// The settings screen over the HUD ("SettingPanel"): the switches "BtnMusic"
// (the background channel: music and songs), "BtnSound" (the effects channel)
// and "BtnVibra", each with its icon, and "BtnCloseSetting"; and the HUD's
// button "BtnSettings" that opens it.
class SettingPrefab {
 public:
  static constexpr const char* kPanelName = "SettingPanel";
  static constexpr const char* kOpenButtonName = "BtnSettings";
  static constexpr const char* kCloseButtonName = "BtnCloseSetting";

  static SettingPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  // A switch: its button, caption and icon, the icon's sprites for on and off made once.
  static engine::Image* AddSwitch(engine::World& world, engine::Transform& window, const std::string& name,
                                  const std::string& caption, float y, SettingPanel& panel,
                                  void (SettingPanel::*flip)());
  static void AddOpenButton(engine::World& world, InGamePanel& hud);
};
