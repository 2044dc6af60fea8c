#pragma once

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "support/ManualEngineTest.h"

// An engine on a manual clock, stepped frame by frame, with the log captured.
class EngineFixture : public ManualEngineTest {
 protected:
  engine::LogCapture log;

  // Captured lines are what the tests read; the console stays quiet.
  EngineFixture() { engine::Log::SetEnabled(false); }
  ~EngineFixture() override { engine::Log::SetEnabled(true); }

  void Step(double seconds = 0.02) { StepFor(seconds); }
  std::vector<std::string> Warnings() const { return log.Texts(engine::LogLevel::Warning); }
  std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }
};
