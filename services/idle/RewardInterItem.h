#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// One rung of the idle offer's ladder: its payment, its marks and a bounce
// while it is the rung to claim.
class RewardInterItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(RewardInterItem, "RewardInterItem")

 public:
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::GameObject> AlredyClaimImage;
  engine::Handle<engine::GameObject> CurrentSelectItem;
  engine::Handle<engine::GameObject> CheckImage;

  // A punch of the scale, looping until stopped; nothing when one runs.
  void StartBounce();
  // Back to its own size.
  void StopBounce();
  bool IsBouncing() const { return bounceTween_ && bounceTween_->IsActive(); }

 private:
  engine::TweenPtr bounceTween_;
};
