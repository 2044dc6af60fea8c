#pragma once

#include <cstdint>

namespace engine {

// The frame's view of time, kept by the engine.
struct TimeState {
  double time = 0.0;           // scaled seconds since start
  double unscaledTime = 0.0;   // frame-stepped seconds, time scale ignored
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
