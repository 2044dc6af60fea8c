#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

// The guide line along the ground from its holder (the avatar or a car) to the
// current job's target. It stays hidden until a job shows it; its arrows repeat
// evenly along any length.
class ScrollingArrow : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ScrollingArrow, "ScrollingArrow")

 public:
  engine::Handle<engine::Transform> target;  // the end of the line; none while no job points it
  engine::Handle<engine::Material> arrowMaterial;
  engine::Handle<engine::LineRenderer> line;  // two points, set by the scene
  // Arrow texture repeats per unit of line length.
  float scale = 1.0f;
  // Added to the holder's and the target's positions, so the line lies near the ground.
  engine::Vector3 startOffset{0.0f, -0.5f, 0.0f};
  engine::Vector3 endOffset{0.0f, -0.5f, 0.0f};

  void Start() override;

  // Shows the line while it has a target.
  void SetTarget(engine::Transform* newTarget);
  // Redraws the line from the holder to the target; called by the holder each frame.
  void UpdateLineTarget();
};
