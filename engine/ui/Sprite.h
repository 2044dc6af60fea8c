#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

namespace engine {

// A picture that images show: a named data asset with its size in pixels.
// It will point at its texture once textures exist.
class Sprite : public Object {
 public:
  Sprite(std::string name, Vector2 size) : Object(std::move(name)), size_(size) {}

  Vector2 size() const { return size_; }

 private:
  Vector2 size_;
};

}  // namespace engine
