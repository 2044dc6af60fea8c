#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/UI/ShopTile.h"

class SelectShirtEvent;

// A shirt tile. One is worn at a time; tapping the worn one puts the Default back.
class ShirtShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(ShirtShopItem, "ShirtShopItem")

 public:
  ::ShirtType shirtType = ::ShirtType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override { Wear(shirtType, true); }
  void OnDeselect() override { Wear(::ShirtType::Default, false); }
  void SelectShirtEventCallBack(const SelectShirtEvent& e);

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
  void Wear(::ShirtType worn, bool reported);
};
