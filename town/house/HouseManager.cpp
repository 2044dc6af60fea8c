/*
 * Shows or hides the first house's ceiling on start and after each build, judging by the profile
 * alone.
 */
#include "town/house/HouseManager.h"

#include "Scripts/Event/BuildHomeEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void HouseManager::Start() { ShowCeilingWhenBuilt(); }

void HouseManager::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &HouseManager::CallBack);
}

// The event's piece is not looked at, so the profile must hold the new piece before the event is
// raised.
void HouseManager::CallBack(const BuildHomeEvent&) { ShowCeilingWhenBuilt(); }

// The ceiling closes the first house once the last piece of its common room stands.
void HouseManager::ShowCeilingWhenBuilt() {
  engine::GameObject* top = ceiling.Get();
  const GameManager* manager = GameManager::Instance();
  const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
  // With no ceiling or profile, the scene's setting stands.
  if (!top || !profile || !profile->BuildHomeProfile) return;
  top->SetActive(profile->BuildHomeProfile->IsHomeItemUnlocked(HouseType::House1, RoomType::Floor_2_CommonRoom, 5));
}
