#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

// Stands for an interface graphic or a sprite: a component with a colour.
class TestGraphic : public engine::Component {
  ENGINE_COMPONENT(TestGraphic, "Tests.TestGraphic")

 public:
  TestGraphic() = default;
  engine::Color color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }

 private:
  engine::Color color_{0.2f, 0.4f, 0.6f, 0.5f};
};
