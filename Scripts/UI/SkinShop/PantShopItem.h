#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/UI/ShopTile.h"

class SelectPantEvent;

// A pants tile. One pair is worn at a time; tapping the worn one puts the Default back.
class PantShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(PantShopItem, "PantShopItem")

 public:
  ::PantsType pantsType = ::PantsType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override { Wear(pantsType, true); }
  void OnDeselect() override { Wear(::PantsType::Default, false); }
  void SelectPantEventCallBack(const SelectPantEvent& e);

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
  void Wear(::PantsType worn, bool reported);
};
