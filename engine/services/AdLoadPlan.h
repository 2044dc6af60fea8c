#pragma once

namespace engine {

// How one load of an ad unit goes: after a delay it fills, or fails with a code.
struct AdLoadPlan {
  double delaySeconds = 0.5;
  int errorCode = 0;  // 0: filled
};

}  // namespace engine
