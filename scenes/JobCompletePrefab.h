#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class JobCompletePanel;
class UIManager;

// The job completion screen over the HUD ("JobCompletePanel"): the salary
// "CompleteSalary", the job's "CompleteIcon", "CompleteTitle", the levels
// "CompleteLevel" and "CompleteNextLevel", the bar "CompleteFillExp" and the
// buttons "BtnClaim" and "BtnClaimX3".
class JobCompletePrefab {
 public:
  static constexpr const char* kPanelName = "JobCompletePanel";
  static constexpr const char* kClaimButtonName = "BtnClaim";
  static constexpr const char* kClaimX3ButtonName = "BtnClaimX3";

  static JobCompletePanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);
};
