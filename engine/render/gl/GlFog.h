#pragma once

#include "engine/math/Color.h"

namespace engine {

// How what is drawn in the world fades into the sky with distance.
struct GlFog {
  Color color;
  float start = 60.0f;  // metres from the camera where the fading begins
  float end = 260.0f;   // and where only the sky is left
};

}  // namespace engine
