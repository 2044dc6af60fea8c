#include "jobs/board/LeftBar.h"

#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"

void LeftBar::Start() {
  engine::GameObject* marker = notify.Get();
  const GameManager* manager = GameManager::Instance();
  const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
  if (marker && profile) marker->SetActive(!profile->notify);
}

void LeftBar::OpenJobPanel() {
  if (JobPanel* panel = jobPanel.Get()) panel->Open();
  else engine::Log::Warning("LeftBar: no job board in the town; nothing opens");
}

void LeftBar::OpenHousePanel() { engine::Log::Warning("LeftBar: no house list in the town yet; nothing opens"); }
