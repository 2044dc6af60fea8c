/*
 * Loops a scale punch on a rung and restores its size when stopped.
 */
#include "services/idle/RewardInterItem.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void RewardInterItem::StartBounce() {
  if (IsBouncing()) return;
  bounceTween_ = engine::Tweens::PunchScale(*transform(), {0.1f, 0.1f, 0.1f}, 1.0f, 5, 0.5f);
  bounceTween_->SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart).SetEase(engine::Ease::OutQuad);
}

void RewardInterItem::StopBounce() {
  if (!IsBouncing()) return;
  bounceTween_->Kill();
  // Killing the tween can leave the scale in mid-punch, so it is set back to one here.
  transform()->SetLocalScale(engine::Vector3::One());
}
