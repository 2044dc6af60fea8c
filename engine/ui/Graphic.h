#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, and whether pointers stop on it.
// Only enabled graphics that are raycast targets take pointers.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this object.
  Canvas* canvas() const;

 protected:
  Graphic() = default;
};

}  // namespace engine
