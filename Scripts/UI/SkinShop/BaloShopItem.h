#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/UI/ShopTile.h"

class SelectBaloEvent;

// A backpack tile. Several backpacks can be worn at once; tapping a worn one takes it off.
class BaloShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(BaloShopItem, "BaloShopItem")

 public:
  ::BaloType baloType = ::BaloType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override;
  void OnDeselect() override;
  void SelectBaloEventCallBack(const SelectBaloEvent& e);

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
  void RaiseChange() const;
};
