#pragma once

#include <functional>

#include "engine/routines/Routine.h"

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, Frame, EndOfFrame, FixedStep, Until, While, Routine };
  Kind kind = Kind::None;
  double seconds = 0.0;
  std::function<bool()> predicate;
  RoutineHandle other;
};

}  // namespace engine
