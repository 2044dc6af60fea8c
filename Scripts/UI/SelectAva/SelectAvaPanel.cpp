/*
 * Decides from the profile's HasSelectedAvatar whether the choice appears, and passes the confirm
 * button on to one of two items. A tap comes back as SelectAvatarEvent and sets selectedItem; the
 * item's ConfirmSelection raises ConfirmAvatarEvent, which returns control here to hide the panel.
 */
#include "Scripts/UI/SelectAva/SelectAvaPanel.h"

#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "Scripts/Event/SelectAvatarEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/ui/UIPanel.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;

const PlayerProfile* Profile() {
  const GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}
}  // namespace

void SelectAvaPanel::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.AddListener(this, &SelectAvaPanel::OnSelectAvatar);
  events.AddListener(this, &SelectAvaPanel::OnConfirmAvatar);
}

void SelectAvaPanel::OnDisable() {
  EventManager& events = EventManager::Instance();
  events.RemoveListener(this, &SelectAvaPanel::OnSelectAvatar);
  events.RemoveListener(this, &SelectAvaPanel::OnConfirmAvatar);
}

void SelectAvaPanel::SetInfo() {
  const PlayerProfile* profile = Profile();
  if (profile && profile->HasSelectedAvatar) {
    if (ZorvGame::UI::UIPanel* panel = UiElement()) panel->useBackground = false;
    Hide();
  } else {
    Show();
  }
  // Runs for a hidden panel too. Each item gets its avatar before its highlight is redrawn,
  // because the highlight compares that avatar with the profile's.
  for (const auto& [item, avatar] :
       {std::pair{maleItem.Get(), AvatarType::Male}, {femaleItem.Get(), AvatarType::Female}}) {
    if (!item) continue;
    item->avatarType = avatar;
    item->RefreshHighlight();
  }
}

void SelectAvaPanel::ConfirmSelected() {
  const PlayerProfile* profile = Profile();
  // With nothing tapped and no profile this falls to the male item, whose confirmation then warns
  // and stores nothing.
  AvaSelectItem* item = selectedItem ? selectedItem.Get() : ItemOf(profile ? profile->AvatarType : AvatarType::Male);
  if (item) item->ConfirmSelection();
}

void SelectAvaPanel::OnSelectAvatar(const SelectAvatarEvent& e) { selectedItem = ItemOf(e.AvatarType); }

void SelectAvaPanel::OnConfirmAvatar(const ConfirmAvatarEvent& /*e*/) { Hide(); }

// Any value other than Female gives the male item.
AvaSelectItem* SelectAvaPanel::ItemOf(AvatarType avatar) const {
  return avatar == AvatarType::Female ? femaleItem.Get() : maleItem.Get();
}
