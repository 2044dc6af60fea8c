#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Material;
class Resources;
}  // namespace engine

// How scene builders make an object visible: a generated mesh of a shape and
// a colour. Objects of one colour share one material, kept in the resources,
// so a window can draw them together.
class Shapes {
 public:
  // Gives object a mesh renderer showing kind at size (metres, centred on the
  // object) in colour. None, with a warning, for a side of zero or less.
  static engine::MeshRenderer* Add(engine::Resources& resources, engine::GameObject& object, engine::PrimitiveType kind,
                                   engine::Vector3 size, engine::Color colour);

 private:
  static engine::Material* MaterialFor(engine::Resources& resources, engine::Color colour);
};
