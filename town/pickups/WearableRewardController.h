#pragma once

#include "Scripts/UI/ShopTile.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/store/SettingsStore.h"
#include "town/pickups/MapPickup.h"

// A pick-up on the map of something worn (a backpack, a face accessory). It counts as owned when its map key or
// the profile says so, and hides whenever its item is worn or taken off. Kind says what differs between them:
//   Tile        the kind's shop tile
//   Select      the event raised as an item of the kind is worn or taken off
//   kName       the component's name
//   kValue      the tile's field naming its item; kSelected, the event's
//   kUnlockKey  the map key of an item
//   kTexts      the tile's texts
template <typename Kind>
class WearableRewardController : public MapPickup<typename Kind::Tile> {
  ENGINE_BEHAVIOUR(WearableRewardController, Kind::kName)
  using Tile = typename Kind::Tile;
  using EventManager = ZorvGame::Core::Runtime::EventManager::EventManager;

 public:
  void OnEnable() override {
    Tile::OnEnable();
    EventManager::Instance().AddListener(this, &WearableRewardController::OnSelected);
  }
  void OnDisable() override {
    EventManager::Instance().RemoveListener(this, &WearableRewardController::OnSelected);
    Tile::OnDisable();
  }
  void OnSelected(const typename Kind::Select& e) {
    if (e.*Kind::kSelected == this->*Kind::kValue) this->gameObject()->SetActive(false);
  }

 protected:
  const ShopTile::Texts& texts() const override { return Kind::kTexts; }
  // A key left without the profile's mark (a damaged list) is mended, so the item can be worn.
  bool ReadOwned() override {
    const bool keyed = engine::SettingsStore::Current().GetInt(Kind::kUnlockKey(this->*Kind::kValue), 0) == 1;
    if (keyed && !Tile::ReadOwned()) Tile::StoreOwned();
    return keyed || Tile::ReadOwned();
  }
  void StoreOwned() override {
    engine::SettingsStore::Current().SetInt(Kind::kUnlockKey(this->*Kind::kValue), 1);
    Tile::StoreOwned();
  }
  bool PaysCups() const override { return false; }
  bool HiddenAtStart() override { return this->IsWorn(); }
};
