#pragma once

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class ProfilePanel;
class UIManager;

// The profile screen over the HUD ("ProfilePanel"): the tabs "TabProfile",
// "TabFlag" and "TabZodiac" over the pages "PageProfile", "PageFlag" and
// "PageZodiac"; the statistics "StatTime", "StatRanking", "StatDistance",
// "StatChests", "StatGarbage", "StatJobs"; the name field "InputName" and its
// button "BtnEditName"; the cells "Flag_<FlagType>" and "Zodiac_<ZodiacType>";
// the close button "BtnCloseProfile". The HUD's player card opens it
// ("BtnProfile"). Also the always-active play-time counter.
class ProfilePrefab {
 public:
  static constexpr const char* kPanelName = "ProfilePanel";
  static constexpr const char* kOpenButtonName = "BtnProfile";
  static constexpr const char* kCloseButtonName = "BtnCloseProfile";
  static constexpr const char* kNameFieldName = "InputName";
  static constexpr const char* kEditNameButtonName = "BtnEditName";
  // Flag cells per row of the flag page.
  static constexpr int kFlagColumns = 16;

  static ProfilePanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static ProfilePanel* AddPanel(engine::World& world, engine::GameObject& canvas);
  static void AddTabs(engine::World& world, engine::Transform& window);
  static void AddProfilePage(engine::World& world, ProfilePanel& panel, engine::Transform& page);
  static void AddFlagPage(engine::World& world, ProfilePanel& panel, engine::Transform& page);
  static void AddZodiacPage(engine::World& world, ProfilePanel& panel, engine::Transform& page);
  static void AddOpenButton(engine::World& world, UIManager& hub);
};
