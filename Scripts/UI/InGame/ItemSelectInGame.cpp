/*
 * Keeps the scene's slots in one static list that Awake fills and OnDestroy prunes, so a tap on
 * one slot can reach the others. Select either turns its own slot off, leaves the gun state and
 * raises a Run animation event, or clears the other slots before turning its own on.
 */
#include "Scripts/UI/InGame/ItemSelectInGame.h"

#include <algorithm>

#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/EventManager/EventManager.h"

std::vector<engine::Handle<ItemSelectInGame>>& ItemSelectInGame::Items() {
  static std::vector<engine::Handle<ItemSelectInGame>> items;
  return items;
}

void ItemSelectInGame::Awake() {
  Items().emplace_back(this);
  if (ItemSelect) SetSelected(false);
}

void ItemSelectInGame::OnDestroy() {
  // Handles that no longer resolve are swept out along with this slot's own.
  std::erase_if(Items(), [this](const auto& item) { return !item || item.Get() == this; });
}

void ItemSelectInGame::SetSelected(bool selected) {
  if (engine::GameObject* highlight = ItemSelect.Get()) highlight->SetActive(selected);
  isSelected = selected;
}

void ItemSelectInGame::Select() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  // A slot with no highlight still clicks but can't be selected.
  if (!ItemSelect) return;
  if (isSelected) {
    SetSelected(false);
    if (InGamePanel* hud = UIManager::Hud()) hud->ExitGunState();
    SelectAnimationEvent run;
    run.AnimationType = AnimationType::Run;
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(run);
    return;
  }
  for (const auto& item : Items()) {
    ItemSelectInGame* other = item.Get();
    if (other && other != this && other->ItemSelect) other->SetSelected(false);
  }
  SetSelected(true);
}
