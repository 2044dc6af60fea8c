/*
 * Fills one row of the house list from the profile, the unlock table and the saved advert count,
 * and answers the row's two buttons. SetInfor loads the count into adsProgress_ and picks the
 * button state; a finished advert raises that count, saves it and, once the row's Qty is reached,
 * switches to the go button. The store holds the lasting count, so a change made in memory alone
 * is overwritten by the next SetInfor.
 */
#include "town/house/ItemHouse.h"

#include <cmath>

#include <fmt/format.h>
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/OpenHouseVideoEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/ads/AdManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void Write(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

std::string ItemHouse::adsProgressKey() const { return PlayerPrefParamater::AdsProgress(type); }

// lround gives the whole number, so 62.5 reads "Build: 63%" and 62.4 reads "Build: 62%".
std::string ItemHouse::PercentText(float percent) { return fmt::format("Build: {0}%", std::lround(percent)); }

// A missing or short unlock table reads as no row.
const RawHouseUnlock* ItemHouse::Data() const {
  const GameManager* manager = GameManager::Instance();
  const RawHouseUnlockData* table = manager ? manager->rawHouseUnlockData.Get() : nullptr;
  return table ? table->At(type) : nullptr;
}

void ItemHouse::SetInfor() {
  adsProgress_ = engine::SettingsStore::Current().GetInt(adsProgressKey(), 0);
  const GameManager* manager = GameManager::Instance();
  const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
  const float percent =
      profile && profile->BuildHomeProfile ? profile->BuildHomeProfile->GetUnlockPercentByHouse(type) : 0.0f;
  Write(txtPercent.Get(), PercentText(percent));
  Write(Name.Get(), EnumName(type));
  const SpriteCollection* sprites = manager ? manager->spriteCollection.Get() : nullptr;
  if (engine::Image* picture = icon.Get(); picture && sprites) {
    const auto it = sprites->spriteHouse.find(type);
    // A house without a sprite gets a null picture, so the one set before does not stay.
    picture->sprite = it != sprites->spriteHouse.end() ? it->second : nullptr;
  }
  const RawHouseUnlock* data = Data();
  // The percentage, name and picture are already set here, so a missing row costs the button state
  // alone.
  if (!data) {
    engine::Log::WarningF("ItemHouse: no unlock row for {0}; its buttons stay as they are", EnumName(type));
    return;
  }
  // The locked state is set first and ShowUnlocked then overrides it: with Qty 3 and 2 watched the
  // row shows "2 / 3" and the lock, with 3 watched it shows the go button. A BuyType other than
  // Video or Free leaves the buttons untouched.
  if (data->BuyType == BuyType::Video) {
    Show(bBuy.Get(), true);
    Show(bGo.Get(), false);
    Show(locked.Get(), true);
    ShowAds(data->Qty);
    if (adsProgress_ >= data->Qty) ShowUnlocked();
  } else if (data->BuyType == BuyType::Free) {
    ShowUnlocked();
  }
}

void ItemHouse::ShowAds(int qty) {
  if (engine::Text* label = txtAds.Get()) {
    label->gameObject()->SetActive(true);
    label->text = fmt::format("{0} / {1}", adsProgress_, qty);
  }
}

void ItemHouse::ShowUnlocked() {
  Show(bBuy.Get(), false);
  Show(bGo.Get(), true);
  Show(locked.Get(), false);
}

void ItemHouse::OnClickGo() {
  const ::HouseManager* houses = houseManager.Get();
  // House1 has its own point; every other type goes to pointHouse2.
  const engine::Transform* point =
      houses ? (type == ::HouseType::House1 ? houses->pointHouse1.Get() : houses->pointHouse2.Get()) : nullptr;
  const GameController* controller = GameController::Instance();
  Player* avatar = controller ? controller->player.Get() : nullptr;
  if (!point || !avatar) {
    engine::Log::WarningF("ItemHouse: no point or no avatar for {0}; the player stays", EnumName(type));
    return;
  }
  avatar->transform()->SetPosition(point->position());
}

// The reward may come after the list is gone; it then pays nothing.
void ItemHouse::OnClickVideo() {
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads) {
    engine::Log::Warning("ItemHouse: no advert manager; no advert is shown");
    return;
  }
  const engine::Handle<ItemHouse> self(this);
  ads->ShowRewardedVideo(
      [self] {
        if (ItemHouse* row = self.Get()) row->OnVideoCompleted();
      },
      nullptr, kPlacement);
}

// The progress and the pad the last advert shows reach the disk in one flush.
void ItemHouse::OnVideoCompleted() {
  const RawHouseUnlock* data = Data();
  // Counted and saved even when the unlock row is missing; just the display and the unlock need
  // Qty.
  ++adsProgress_;
  engine::SettingsStore& store = engine::SettingsStore::Current();
  store.SetInt(adsProgressKey(), adsProgress_);
  if (data) {
    ShowAds(data->Qty);
    if (adsProgress_ >= data->Qty) {
      ShowUnlocked();
      EventManager::Instance().Raise(OpenHouseVideoEvent{});
    }
  }
  store.Flush();
}
