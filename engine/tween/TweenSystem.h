#pragma once

#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Runs every live tween once a frame, at the tween step, each on its own
// clock. A tween added while tweens run starts in the next frame.
class TweenSystem : public EngineSystem {
 public:
  static TweenSystem& Current();

  void Add(const TweenPtr& tween);
  // Kills the running tweens tied to target; returns how many.
  int KillTweensOf(const Object* target, bool complete = false);
  bool IsTweening(const Object* target) const;
  std::size_t ActiveCount() const;

  void OnTweens() override;

 private:
  void Step(const TweenPtr& tween, float scaled, float real);

  std::vector<TweenPtr> tweens_;
};

}  // namespace engine
