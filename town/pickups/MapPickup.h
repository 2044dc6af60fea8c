#pragma once

// town/pickups: shop items standing on the map. Each pick-up is a shop tile
// of its kind (backpack, face, gun, pet) that the avatar buys by walking into
// it: the tile's own purchase path spends the gold or gems, or counts one
// advert, and wears the item; the pick-up then hides. They are spawned by
// RewardSpawnController from the pool's templates and never save on their own.

#include <optional>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/ShopTile.h"
#include "engine/physics/Collider.h"

// What every map pick-up adds to its shop tile: one purchase per entry of the
// avatar, an owned item simply worn, a free one left alone, and the pick-up
// gone once the item is worn. The display and the entry read ownership through
// the same ReadOwned.
template <typename Tile>
class MapPickup : public Tile {
 public:
  static constexpr const char* kPlayerTag = "Player";

  // The row and the price marks, then hidden when the kind says the item is already had.
  void Start() override {
    Tile::Start();
    if (HiddenAtStart()) this->gameObject()->SetActive(false);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    engine::GameObject& toucher = *other.gameObject();
    if (isTriggered_ || !toucher.CompareTag(kPlayerTag)) return;
    isTriggered_ = true;
    if (toucher.GetComponent<Player>()) HandlePickup();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.gameObject()->CompareTag(kPlayerTag)) isTriggered_ = false;
  }

  void HandlePickup() {
    const std::optional<ShopTile::Row> row = this->FindRow();
    if (!row) return;  // a pick-up without a row stays as the template has it
    this->SetBuyType(row->BuyType);
    if (this->ReadOwned()) {
      this->IsUnlocked = true;
      this->OnEquip();
      return;
    }
    switch (row->BuyType) {
      case ::BuyType::Dolla: this->OnBuyDolla(); return;
      case ::BuyType::Gem: this->OnBuyGem(); return;
      case ::BuyType::Video: this->OnWatchVideo(); return;
      case ::BuyType::Free: return;
    }
  }

  // Worn and saved at once, so a pick-up never has to be bought twice.
  void OnEquip() override {
    Tile::OnEquip();
    if (PlayerProfile* profile = ShopTile::Profile()) profile->Save();
    this->gameObject()->SetActive(false);
  }

 protected:
  MapPickup() = default;

  bool PlaysClick() const override { return false; }
  // Whether the item is had already in the way that hides this kind's pick-up.
  virtual bool HiddenAtStart() = 0;

 private:
  bool isTriggered_ = false;
};
