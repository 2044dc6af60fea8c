/*
 * Runs one build pad from set-up to purchase. Enabling it registers its listeners once and
 * schedules SetInfor, which looks up the pad's table row; without that row the pad neither builds
 * nor answers a build event. When the player touches it, Build takes the gold, records the piece,
 * saves and raises BuildHomeEvent. The other pads hear that event and ask HousePadRules whether
 * their turn has come, so each build brings the next pads into view.
 */
#include "town/house/ButtonBuildHome.h"

#include "Scripts/Event/BuildHomeEvent.h"
#include "Scripts/Event/CoinCheckBuildHouseEvent.h"
#include "Scripts/Event/OpenHouseVideoEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "town/house/HousePadRules.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
constexpr const char* kPlayerTag = "Player";

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

const RawHouseData* HouseTable() {
  const GameManager* manager = GameManager::Instance();
  return manager ? manager->rawHouseData.Get() : nullptr;
}
}  // namespace

// Heard from the first enable on, also while hidden: a hidden pad comes into
// view when a build reaches it. The bus drops the listeners with the pad.
void ButtonBuildHome::OnEnable() {
  // Hiding a pad deactivates its object, so showing it enables it again; without this flag it
  // would register twice and answer each event twice.
  if (!listening_) {
    listening_ = true;
    EventManager::Instance().AddListener(this, &ButtonBuildHome::BuilCallBack);
    EventManager::Instance().AddListener(this, &ButtonBuildHome::CheckCoinCallBack);
    EventManager::Instance().AddListener(this, &ButtonBuildHome::SetId1House2);
  }
  // Scheduled on every enable, not just the first, so a pad coming back into view checks its row,
  // colour and place in the order afresh.
  engine::Tweens::DelayedCall(kSetUpDelay, [this] { SetInfor(); })->SetTarget(this);
}

PlayerProfile* ButtonBuildHome::Profile() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->PlayerProfile.get() : nullptr;
}

// A pad without a row stays as it is and never builds.
void ButtonBuildHome::SetInfor() {
  const RawHouseData* table = HouseTable();
  data_ = table ? table->Find(houseType, roomType, id) : nullptr;
  if (!data_) {
    engine::Log::WarningF("ButtonBuildHome: no house row {0}-{1}-{2}; the pad stays as it is", EnumName(houseType),
                          EnumName(roomType), id);
    return;
  }
  PlayerProfile* profile = Profile();
  if (!profile || !profile->BuildHomeProfile) return;
  SetGreenRed();
  name = data_->Name;
  if (engine::Text* price = tPrice.Get()) price->text = std::to_string(data_->Price);
  // The profile's last piece stands in for a build event, so after a restart the pad is judged as
  // if that piece had just been built.
  const auto [lastHouse, lastRoom, lastId] = profile->BuildHomeProfile->GetLastUnlockedItem();
  const bool shown = ShouldShowAfter(*profile, lastHouse, lastRoom, lastId);
  // HousePadRules reads this record back, which keeps a shown pad in view after later builds
  // elsewhere.
  profile->BuildHomeProfile->SetItemActive(houseType, roomType, id, shown);
  gameObject()->SetActive(shown);
}

void ButtonBuildHome::SetGreenRed() {
  const PlayerProfile* profile = Profile();
  if (!data_ || !profile) return;
  // Gold equal to the price is enough, as in Build, so a green pad is one the player can pay for.
  const bool affordable = profile->Gold >= data_->Price;
  Show(green.Get(), affordable);
  Show(red.Get(), !affordable);
}

void ButtonBuildHome::CheckCoinCallBack(const CoinCheckBuildHouseEvent&) { SetGreenRed(); }

// Shows the pad when the build reaches it; never hides it.
void ButtonBuildHome::BuilCallBack(const BuildHomeEvent& e) {
  // Build takes the gold before raising this event, so a pad that was green may now be red.
  SetGreenRed();
  const PlayerProfile* profile = Profile();
  if (!data_ || !profile || !profile->BuildHomeProfile) return;
  if (ShouldShowAfter(*profile, e.hType, e.roomType, e.id)) gameObject()->SetActive(true);
}

// Only pad 1 of the second house's main room answers. The record made here also has to precede the
// delayed SetInfor that showing the pad sets off, which could otherwise hide it again.
void ButtonBuildHome::SetId1House2(const OpenHouseVideoEvent&) {
  if (houseType != ::HouseType::House2 || roomType != ::RoomType::Floor_1_MainRoom || id != 1) return;
  gameObject()->SetActive(true);
  if (PlayerProfile* profile = Profile(); profile && profile->BuildHomeProfile)
    profile->BuildHomeProfile->SetItemActive(houseType, roomType, id, true);
}

// Callers check BuildHomeProfile first, as it is dereferenced here. Without a table the answer is
// no.
bool ButtonBuildHome::ShouldShowAfter(const PlayerProfile& profile, ::HouseType house, ::RoomType room,
                                      int lastId) const {
  const RawHouseData* table = HouseTable();
  return table &&
         HousePadRules::ShouldShow(*profile.BuildHomeProfile, *table, {houseType, roomType, id}, {house, room, lastId});
}

void ButtonBuildHome::OnTriggerEnter(engine::Collider& other) {
  if (engine::GameObject* toucher = other.gameObject()) Build(*toucher);
}

// The gold, the piece, its floor and the shown pads reach the disk in one
// flush, so a kill part way keeps all of the build or none of it.
void ButtonBuildHome::Build(engine::GameObject& toucher) {
  PlayerProfile* profile = Profile();
  if (!data_ || !profile || !profile->BuildHomeProfile || !toucher.CompareTag(kPlayerTag)) return;
  BuildHomeProfile& home = *profile->BuildHomeProfile;
  // The second test keeps a repeated touch from charging for the same piece again.
  if (profile->Gold < data_->Price || home.IsHomeItemUnlocked(houseType, roomType, id)) return;
  profile->ChangeGold(-data_->Price);
  home.UnlockHomeItem(houseType, roomType, id);
  HousePadRules::CheckTriggerOpenFloor(home, *data_);
  home.SetItemActive(houseType, roomType, id, false);
  profile->Save();
  // Raised once gold, piece and floor flag are all set, because the listeners read them from the
  // profile. This pad hears it too, but its piece now counts as built, so the rules do not show
  // it.
  EventManager::Instance().Raise(BuildHomeEvent(houseType, roomType, id));
  gameObject()->SetActive(false);
}
