#pragma once

#include <cstdint>

namespace engine {

// Time as game code reads it. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static std::uint64_t frameCount();
};

}  // namespace engine
