#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/render/Color32.h"

namespace engine {

// What a camera renders into; RGBA, rows bottom-up.
class RenderTexture : public Object {
 public:
  RenderTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Color32 Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, Color32 c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }
  void Fill(Color32 c) { pixels_.assign(pixels_.size(), c); }

  // The texture ReadPixels copies from; null when none.
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);

 private:
  int width_;
  int height_;
  std::vector<Color32> pixels_;
};

}  // namespace engine
