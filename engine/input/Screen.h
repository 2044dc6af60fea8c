#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The device screen: its size in pixels (1920 x 1080, landscape, unless the
// app was told otherwise), its density and its safe area.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
  static constexpr float kDefaultDpi = 400.0f;
  static constexpr int kMaxSide = 16384;

  // The screen of the running engine.
  static Screen& Current();

  int width() const { return width_; }
  int height() const { return height_; }
  float dpi() const { return dpi_; }
  bool IsLandscape() const { return width_ >= height_; }
  // The whole screen: the headless device has no notch.
  Rect safeArea() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  Rect FullRect() const { return safeArea(); }

  // Refused, with a warning, outside 1..kMaxSide.
  bool SetSize(int width, int height);
  // Refused, with a warning, at 0 or less.
  bool SetDpi(float dpi);

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float dpi_ = kDefaultDpi;
};

}  // namespace engine
