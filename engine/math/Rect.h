/*
 * Describes a rectangle by corner and size, with its other points worked out on demand. The tests
 * expect width and height that are not negative.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Screen-space rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  // The left and lower edges belong to the rectangle, the right and upper do not, so a point on
  // the border of two neighbours falls in just one.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
