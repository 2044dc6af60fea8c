/*
 * A tap and a confirmation take two separate paths through the profile. A tap writes the avatar in
 * memory and raises SelectAvatarEvent, which every enabled item answers by redrawing its
 * highlight. The confirmation also fills in the default clothes, saves, and then tells the outfit,
 * the HUD and the bus. The highlight is read from the profile and not from the event, so the
 * profile has to be written before the event is raised.
 */
#include "Scripts/UI/SelectAva/AvaSelectItem.h"

#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "Scripts/Event/SelectAvatarEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/Event/SelectPantEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// Null when there is no game manager or it holds no profile, so callers check before use.
PlayerProfile* Profile() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

// What a body wears before anything is bought.
void DressByDefault(PlayerProfile& profile, AvatarType avatar) {
  const bool male = avatar == AvatarType::Male;
  profile.ShirtType = male ? ShirtType::Default : ShirtType::GirlDefault;
  profile.PantsType = male ? PantsType::Default : PantsType::GirlDefault;
  // The hats cross over: HairSmoke is the male default, while the plain Default belongs to the
  // female body.
  profile.HatType = male ? HatType::HairSmoke : HatType::Default;
}

// Both bodies' defaults, whichever was chosen, so a later change of body finds them owned.
void UnlockDefaults(PlayerProfile& profile) {
  profile.SetUnlockShirt(ShirtType::Default);
  profile.SetUnlockShirt(ShirtType::GirlDefault);
  profile.SetUnlockPant(PantsType::Default);
  profile.SetUnlockPant(PantsType::GirlDefault);
  profile.SetUnlockHat(HatType::HairSmoke);
  profile.SetUnlockHat(HatType::Default);
}

// Field is a pointer to a member of Event, so one helper serves events whose fields differ in name
// and type. The call names Event; the other two types are deduced.
template <typename Event, typename Value, typename Field>
void Raise(Field field, Value value) {
  Event event;
  event.*field = value;
  EventManager::Instance().Raise(event);
}

}  // namespace

void AvaSelectItem::OnEnable() { EventManager::Instance().AddListener(this, &AvaSelectItem::OnSelectAvatar); }

void AvaSelectItem::OnDisable() { EventManager::Instance().RemoveListener(this, &AvaSelectItem::OnSelectAvatar); }

void AvaSelectItem::OnSelectAvatar(const SelectAvatarEvent& /*e*/) { RefreshHighlight(); }

void AvaSelectItem::RefreshHighlight() {
  const PlayerProfile* profile = Profile();
  // Without a profile the highlight goes dark instead of keeping its last state.
  if (engine::Image* highlight = imageSelect.Get())
    highlight->gameObject()->SetActive(profile && profile->AvatarType == avatarType);
}

void AvaSelectItem::SelectUI() {
  PlayerProfile* profile = Profile();
  if (!profile) {
    engine::Log::Warning("AvaSelectItem: no profile; the tap picks nothing");
    return;
  }
  profile->AvatarType = avatarType;
  Raise<SelectAvatarEvent>(&SelectAvatarEvent::AvatarType, avatarType);
}

void AvaSelectItem::ConfirmSelection() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  PlayerProfile* profile = Profile();
  if (!profile) {
    engine::Log::Warning("AvaSelectItem: no profile; the avatar is not chosen");
    return;
  }
  profile->SetAvatarType(avatarType);
  // The clothes must be in the profile before the save and before the events below, which read
  // them back from it. For Female they carry GirlDefault, GirlDefault and HatType::Default.
  DressByDefault(*profile, avatarType);
  UnlockDefaults(*profile);
  profile->Save();
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  // A missing controller, player or outfit skips only the dressing; the choice is already saved.
  if (PlayerOutFit* outfit = player ? player->PlayerOutFit.Get() : nullptr) outfit->SetDefaultOutfit(avatarType);
  if (InGamePanel* hud = UIManager::Hud()) hud->UpdateAvatarImage(avatarType);
  Raise<ConfirmAvatarEvent>(&ConfirmAvatarEvent::AvatarType, avatarType);
  Raise<SelectShirtEvent>(&SelectShirtEvent::ShirtType, profile->ShirtType);
  Raise<SelectPantEvent>(&SelectPantEvent::PantType, profile->PantsType);
  Raise<SelectHatEvent>(&SelectHatEvent::HatType, profile->HatType);
}
