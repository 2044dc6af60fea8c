#pragma once

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"
#include "support/ManualEngineTest.h"

namespace engine {

// An engine on the manual clock, stepped in frames of a given length.
class TweenFixture : public ManualEngineTest {
 protected:
  void Frame(double seconds = 0.25) { StepFor(seconds); }
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
};

}  // namespace engine
