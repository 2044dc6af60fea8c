/*
 * Answers the side bar's buttons by opening the job board or the house list, and sets the profile
 * marker once at start. A panel that is not there gives a warning and nothing else happens.
 */
#include "jobs/board/LeftBar.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"

void LeftBar::Start() {
  engine::GameObject* marker = notify.Get();
  const GameManager* manager = GameManager::Instance();
  const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
  // The flag is inverted: a profile whose notify is true hides the marker.
  if (marker && profile) marker->SetActive(!profile->notify);
}

void LeftBar::OpenJobPanel() {
  JobPanel* panel = jobPanel.Get();
  if (!panel) {
    engine::Log::Warning("LeftBar: no job board in the town; nothing opens");
    return;
  }
  CameraController* camera = CameraController::Instance();
  // Called before the zoom moves the camera, so the position is taken from the normal view.
  if (camera) camera->SetOriginalCameraPos();
  panel->Open();
  if (camera) camera->ZoomCamera(0.18f, -0.1f, 0.4f);  // the avatar beside the board
}

void LeftBar::OpenHousePanel() {
  const UIManager* hub = UIManager::Instance();
  HousePanel* panel = hub ? hub->housePanel.Get() : nullptr;
  if (!panel) {
    engine::Log::Warning("LeftBar: no house list in the town yet; nothing opens");
    return;
  }
  panel->Open();
}
