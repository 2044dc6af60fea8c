#pragma once

#include <array>
#include <vector>

#include "Scripts/Data/Enums/DanceStage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// The five dance stages of the town: each stage's marker, shown only while it
// is the mission's target, and the points its spectators stand on. Indexed by
// DanceStage value.
class DancerMissionController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DancerMissionController, "DancerMissionController")

 public:
  using Points = std::vector<engine::Handle<engine::Transform>>;

  std::array<engine::Handle<engine::GameObject>, 5> stageMarkers;
  std::array<Points, 5> spawnPoints;

  void Start() override { DisableAllStageTransforms(); }

  void DisableAllStageTransforms();
  // None for a value outside the stages.
  engine::GameObject* StageMarker(DanceStage stage) const;
  // Empty for a value outside the stages.
  const Points& SpawnPoints(DanceStage stage) const;
};
