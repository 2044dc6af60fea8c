#pragma once

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

// An engine on the manual clock, stepped in frames of a given length.
class TweenFixture : public ::testing::Test {
 protected:
  void Frame(double seconds = 0.25) {
    clock.Advance(seconds);
    engine.Step();
  }
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  ManualClock clock;
  Engine engine{clock};
};

}  // namespace engine
