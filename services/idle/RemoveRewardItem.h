#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"

// One row of the rewarded-video ladder: its payment and its marks, the green
// bar once claimed and the white one before.
class RemoveRewardItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(RemoveRewardItem, "RemoveRewardItem")

 public:
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::GameObject> AlredyClaimImage;
  engine::Handle<engine::GameObject> CurrentSelectItem;
  engine::Handle<engine::GameObject> CheckImage;
  engine::Handle<engine::GameObject> GreenBarImage;
  engine::Handle<engine::GameObject> WhiteBarImage;

  // The claimed marks and the green bar, or the white bar without them.
  void ShowClaimed(bool claimed);
};
