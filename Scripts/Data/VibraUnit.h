#pragma once

#include <string>

// One haptic preset: a continuous haptic, with the preset pattern played where
// continuous haptics are not supported.
struct VibraUnit {
  float intensity = 0.0f;
  float sharpness = 0.0f;
  float duration = 0.0f;
  std::string HapticTypes;
  bool mono = false;
  bool alsoBunble = false;
};
