#include "Scripts/AIBot/Ally.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/GameController.h"

namespace {
// Where the camera sits beside a tapped ally, in rig units.
constexpr engine::Vector3 kTalkCameraPosition{0.021f, 0.16f, -0.6f};
}  // namespace

void Ally::SetAIType(AIType type, Route* /*route*/) { aiType = type; }

void Ally::OnClicked() {
  if (GameController* game = GameController::Instance()) game->SetSelectedAlly(this);
  CameraController* rig = CameraController::Instance();
  if (!rig) return;
  rig->SetOriginalCameraPos();
  rig->TurnToFaceCamera(*transform());
  rig->ZoomOnTarget(transform(), kTalkCameraPosition);
}
