#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The easing curves: t in 0..1 maps to eased progress (0 at 0, 1 at 1; Back
// and Elastic overshoot in between).
class Easing {
 public:
  static constexpr float kBackOvershoot = 1.70158f;

  static float Evaluate(Ease ease, float t);

 private:
  static float OutBounce(float t);
};

}  // namespace engine
