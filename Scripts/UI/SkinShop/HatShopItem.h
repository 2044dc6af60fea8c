#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/UI/ShopTile.h"

class SelectHatEvent;

// A hat or hair tile. One is worn at a time; tapping the worn one puts the Default back.
class HatShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(HatShopItem, "HatShopItem")

 public:
  ::HatType hatType = ::HatType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override { Wear(hatType, true); }
  void OnDeselect() override { Wear(::HatType::Default, false); }
  void SelectHatEventCallBack(const SelectHatEvent& e);

 protected:
  const Texts& texts() const override;
  std::optional<Row> FindRow() const override;
  std::string ValueName() const override;
  std::string AdWatchKey() const override;
  bool ReadOwned() override;
  void StoreOwned() override;
  bool IsWorn() const override;
  engine::Sprite* Icon(const SpriteCollection& sprites) const override;

 private:
  // Puts worn in the profile's slot, dresses the avatar and tells the game.
  void Wear(::HatType worn, bool reported);
};
