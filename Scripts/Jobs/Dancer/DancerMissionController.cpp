/*
 * Finds a stage's marker and spectator points by the enum's number.
 */
#include "Scripts/Jobs/Dancer/DancerMissionController.h"

void DancerMissionController::DisableAllStageTransforms() {
  for (const auto& marker : stageMarkers)
    if (engine::GameObject* shown = marker.Get()) shown->SetActive(false);
}

engine::GameObject* DancerMissionController::StageMarker(DanceStage stage) const {
  // A negative value becomes a huge unsigned index, so the single bound check rejects both ends.
  const auto index = static_cast<std::size_t>(stage);
  return index < stageMarkers.size() ? stageMarkers[index].Get() : nullptr;
}

const DancerMissionController::Points& DancerMissionController::SpawnPoints(DanceStage stage) const {
  // Static, because the reference handed out must outlive the call.
  static const Points kNone;
  const auto index = static_cast<std::size_t>(stage);
  return index < spawnPoints.size() ? spawnPoints[index] : kNone;
}
