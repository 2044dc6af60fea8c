#pragma once

#include "Scripts/Data/Enums/AvatarType.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class AvaSelectItem;
class SelectAvaPanel;
class SpriteCollection;
class UIManager;

// The avatar choice over the whole HUD ("SelectAvaPanel"): the two avatars
// "AvaItem_Male" and "AvaItem_Female", each with its highlight
// "AvaSelect_<avatar>", and the confirm button "BtnConfirmAvatar".
class SelectAvaPrefab {
 public:
  static constexpr const char* kPanelName = "SelectAvaPanel";
  static constexpr const char* kItemPrefix = "AvaItem_";
  static constexpr const char* kConfirmName = "BtnConfirmAvatar";

  static SelectAvaPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                             const SpriteCollection* sprites);

 private:
  static AvaSelectItem* AddItem(engine::World& world, engine::Transform& window, AvatarType avatar, float x,
                                const SpriteCollection* sprites);
};
