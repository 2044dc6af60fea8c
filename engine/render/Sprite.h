#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture with a pivot (0..1 of the rectangle).
class Sprite : public Object {
 public:
  Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f)
      : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
  static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f) {
    return std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit);
  }

  // One whose image is drawn the first time it is asked for and kept with it,
  // so that a run that never shows it never pays for it.
  static std::unique_ptr<Sprite> Drawn(std::function<std::unique_ptr<Texture2D>()> draw, Rect rect, Vector2 pivot) {
    auto sprite = Create(nullptr, rect, pivot);
    sprite->draw_ = std::move(draw);
    return sprite;
  }

  Texture2D* texture() const {
    if (draw_) {
      drawn_ = std::exchange(draw_, nullptr)();
      texture_ = drawn_.get();
    }
    return texture_.Get();
  }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  mutable Handle<Texture2D> texture_;
  mutable std::function<std::unique_ptr<Texture2D>()> draw_;
  mutable std::unique_ptr<Texture2D> drawn_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
