#pragma once

#include <vector>

#include "Scripts/UI/AnimationShopItem.h"
#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"

// The dance shop: one page of dance tiles. It shows first and then refreshes its tiles.
class AnimationShopPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(AnimationShopPanel, "AnimationShopPanel")

 public:
  std::vector<engine::Handle<AnimationShopItem>> animationShopItems;

  void SetInfo();
  void OnClose();
};
