#pragma once

namespace engine {

// Margins inside a rectangle, in pixels.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

}  // namespace engine
