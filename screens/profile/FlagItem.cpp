#include "screens/profile/FlagItem.h"

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Event/SelectFlag.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;

ProfileMe* Statistics() {
  GameManager* game = GameManager::Instance();
  return game && game->PlayerProfile ? game->PlayerProfile->ProfileMe.get() : nullptr;
}
}  // namespace

// From the first enable on, also while the screen is hidden, so a hidden page's frames keep up.
void FlagItem::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &FlagItem::OnSelect);
}

void FlagItem::OnDestroy() {
  if (listening_) EventManager::Instance().RemoveListener(this, &FlagItem::OnSelect);
}

void FlagItem::SetInfor() {
  GameManager* game = GameManager::Instance();
  if (engine::Image* image = icon.Get(); image && game && game->FlagDataCollection)
    image->sprite = game->FlagDataCollection->GetCountryFlag(EnumTraits<FlagType>::Name(_type));
  const ProfileMe* statistics = Statistics();
  ShowSelected(statistics && statistics->flagTypeUsing == _type);
}

void FlagItem::OnClick() {
  EventManager::Instance().Raise(SelectFlag{_type});
  if (ProfileMe* statistics = Statistics()) statistics->flagTypeUsing = _type;
}

void FlagItem::OnSelect(const SelectFlag& e) { ShowSelected(e.type == _type); }

void FlagItem::ShowSelected(bool shown) const {
  if (engine::GameObject* frame = selecting.Get()) frame->SetActive(shown);
}
