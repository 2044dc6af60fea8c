#include "screens/profile/ZodiacItem.h"

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Event/SelectZodiac.h"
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
void ZodiacItem::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &ZodiacItem::OnSelect);
}

void ZodiacItem::OnDestroy() {
  if (listening_) EventManager::Instance().RemoveListener(this, &ZodiacItem::OnSelect);
}

void ZodiacItem::SetInfor() {
  GameManager* game = GameManager::Instance();
  if (engine::Image* image = icon.Get(); image && game && game->spriteCollection)
    image->sprite = game->spriteCollection->GetZodiacSprite(type);
  const ProfileMe* statistics = Statistics();
  ShowSelected(statistics && statistics->zodiacTypeUsing == type);
  if (engine::Text* name = tName.Get()) name->text = EnumTraits<ZodiacType>::Name(type);
}

void ZodiacItem::OnClick() {
  EventManager::Instance().Raise(SelectZodiac{type});
  if (ProfileMe* statistics = Statistics()) statistics->zodiacTypeUsing = type;
}

void ZodiacItem::OnSelect(const SelectZodiac& e) { ShowSelected(e.type == type); }

void ZodiacItem::ShowSelected(bool shown) const {
  if (engine::GameObject* frame = selecting.Get()) frame->SetActive(shown);
}
