/*
 * Fills the job board's rows and swaps the board with the HUD's interact panel. Open fills the
 * rows before showing them, and Close gives back what opening took: the avatar's movement, the
 * camera and the interact panel. The managers are looked up on each call, and a missing one only
 * skips its own step.
 */
#include "jobs/board/JobPanel.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "jobs/board/JobManager.h"

void JobPanel::Open() {
  SetInfor();
  Show();
  if (InGamePanel* hud = UIManager::Hud()) hud->HideInteractPanel();
}

void JobPanel::SetInfor() {
  const GameManager* manager = GameManager::Instance();
  const SpriteCollection* sprites = manager ? manager->spriteCollection.Get() : nullptr;
  const GameController* controller = GameController::Instance();
  const JobManager* jobs = controller ? controller->jobManager.Get() : nullptr;
  const JobType current = jobs ? jobs->currentJob : JobType::None;
  for (const engine::Handle<JobItem>& handle : jobItems) {
    JobItem* row = handle.Get();
    if (!row) continue;  // the scene wires every row; a freed one has nothing to show
    engine::Sprite* icon = sprites ? sprites->GetJobSprite(row->jobType) : nullptr;
    if (!icon) engine::Log::WarningF("JobPanel: no icon for {0}; its row shows none", EnumName(row->jobType));
    row->SetInfor(icon, EnumName(row->jobType));
    row->ShowChosen(current);
  }
  // The freeze belongs to SetInfor, not Open, so a caller that only refills the rows also stops
  // the avatar until Close runs.
  if (Player* avatar = controller ? controller->player.Get() : nullptr) avatar->PlayerCantMove();
}

void JobPanel::Close() {
  const GameController* controller = GameController::Instance();
  if (Player* avatar = controller ? controller->player.Get() : nullptr) avatar->PlayerCanMove();
  // Counterpart of the zoom that LeftBar::OpenJobPanel starts after opening the board.
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  Hide();
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowInteractPanel();
}
