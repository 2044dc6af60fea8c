#pragma once

#include <deque>

#include "engine/services/AdLoadPlan.h"
#include "engine/services/AdShowPlan.h"

namespace engine {

// The plans an ad unit follows, one per load and one per show, in order; when
// a list runs out the stand-in draws from its seeded generator.
struct AdUnitScript {
  std::deque<AdLoadPlan> loads;
  std::deque<AdShowPlan> shows;
};

}  // namespace engine
