#pragma once

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

// A fresh engine on a manual clock, stepped frame by frame. Suites derive
// from it and give their frames the length that suits them.
class ManualEngineTest : public ::testing::Test {
 protected:
  void StepFor(double seconds) {
    clock.Advance(seconds);
    engine.Step();
  }
  engine::World& world() { return engine.world(); }

  engine::ManualClock clock;
  engine::Engine engine{clock};
};
