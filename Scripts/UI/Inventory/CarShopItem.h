#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/UI/ShopTile.h"

class SelectCarEvent;

// A car tile. The player has one car; tapping an owned car takes it again.
class CarShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(CarShopItem, "CarShopItem")

 public:
  ::Cars carType = ::Cars::Car1;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override;
  void SelectCarEventCallBack(const SelectCarEvent& e);

 protected:
  const Texts& texts() const override;
  std::optional<Row> FindRow() const override;
  std::string ValueName() const override;
  std::string AdWatchKey() const override;
  bool ReadOwned() override;
  void StoreOwned() override;
  bool IsWorn() const override;
  bool TakesOffWhenWorn() const override { return false; }
  engine::Sprite* Icon(const SpriteCollection& sprites) const override;
};
