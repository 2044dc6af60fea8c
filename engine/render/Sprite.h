#pragma once

#include <memory>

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

  Texture2D* texture() const { return texture_.Get(); }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Handle<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
