#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"

// The game's generator replaced by a script for the test's lifetime.
class ScriptedRandomFixture : public ::testing::Test {
 protected:
  ScriptedRandomFixture() : random(std::make_shared<engine::ScriptedRandom>()) { engine::Random::SetSource(random); }
  ~ScriptedRandomFixture() override { engine::Random::SetSource(nullptr); }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::LogCapture log;
};
