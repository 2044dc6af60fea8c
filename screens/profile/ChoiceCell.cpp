/*
 * Links the cells of a grid through an event: a clicked cell raises its Select event, and each
 * listening cell compares the picked value with its own to show or hide its frame. SetInfor
 * instead sets the frame from the stored choice.
 */
#include "screens/profile/ChoiceCell.h"

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "screens/profile/FlagItem.h"
#include "screens/profile/ZodiacItem.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;

ProfileMe* Statistics() {
  GameManager* game = GameManager::Instance();
  return game && game->PlayerProfile ? game->PlayerProfile->ProfileMe.get() : nullptr;
}
}  // namespace

// From the first enable on, also while the screen is hidden, so a hidden page's frames keep up.
template <typename Choice>
void ChoiceCell<Choice>::OnEnable() {
  // A cell can be enabled many times; the flag keeps it to one registration, which lasts until
  // OnDestroy.
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &ChoiceCell::OnSelect);
}

template <typename Choice>
void ChoiceCell<Choice>::OnDestroy() {
  if (listening_) EventManager::Instance().RemoveListener(this, &ChoiceCell::OnSelect);
}

template <typename Choice>
void ChoiceCell<Choice>::SetInfor() {
  if (engine::Image* image = icon.Get(); image && GameManager::Instance())
    Choice::SetIcon(*GameManager::Instance(), type, *image);
  const ProfileMe* statistics = Statistics();
  ShowSelected(statistics && statistics->*Choice::kChosen == type);
  if (engine::Text* name = tName.Get()) name->text = EnumTraits<Value>::Name(type);
}

template <typename Choice>
void ChoiceCell<Choice>::OnClick() {
  EventManager::Instance().Raise(typename Choice::Select{type});
  // Without a profile the frames still move, but the pick is not stored.
  if (ProfileMe* statistics = Statistics()) statistics->*Choice::kChosen = type;
}

template <typename Choice>
void ChoiceCell<Choice>::OnSelect(const typename Choice::Select& e) {
  ShowSelected(e.type == type);
}

template <typename Choice>
void ChoiceCell<Choice>::ShowSelected(bool shown) const {
  if (engine::GameObject* frame = selecting.Get()) frame->SetActive(shown);
}

// The member bodies are in this .cpp, so each grid's choice must be instantiated here or its uses
// elsewhere will not link.
template class ChoiceCell<FlagChoice>;
template class ChoiceCell<ZodiacChoice>;
