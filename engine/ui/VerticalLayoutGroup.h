#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/RectOffset.h"

namespace engine {

// Stacks its active children from the top down: padding.top above the first,
// spacing between each; each child keeps its own height and horizontal place.
// Laid out after every frame's updates and on Rebuild.
class VerticalLayoutGroup : public Behaviour {
  ENGINE_BEHAVIOUR(VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup")

 public:
  RectOffset padding;
  float spacing = 0.0f;

  void Rebuild();
  // Height the stacked children need, padding included.
  float PreferredHeight() const;
  void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
