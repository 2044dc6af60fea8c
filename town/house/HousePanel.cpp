/*
 * Puts the house list in place of the HUD's interact panel and back again. Rows are refreshed
 * before the panel is shown, and a missing HUD or camera controller skips its step without
 * stopping the rest.
 */
#include "town/house/HousePanel.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/UIManager.h"

void HousePanel::Open() {
  SetInfor();
  if (CameraController* camera = CameraController::Instance()) camera->SetOriginalCameraPos();
  if (InGamePanel* hud = UIManager::Hud()) hud->HideInteractPanel();
  Show();
}

void HousePanel::SetInfor() {
  for (const engine::Handle<ItemHouse>& handle : items)
    if (ItemHouse* row = handle.Get()) row->SetInfor();
}

void HousePanel::Close() {
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->ShowInteractPanel();
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  Hide();
  if (hud) hud->ShowMissionInfo();
}
