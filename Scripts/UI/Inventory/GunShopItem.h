/*
 * Binds the common shop tile to one gun type, supplying its table row, ownership, icon and equip
 * step.
 */
#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/UI/ShopTile.h"

class SelectGunEvent;

// A gun tile. The avatar carries one gun; tapping an owned gun equips it again.
class GunShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(GunShopItem, "GunShopItem")

 public:
  ::GunType gunType = ::GunType::Gun1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Extends the base fill with a glow refresh, which DisplaySetsGlow below leaves to this class.
  void SetInfo() override;
  void OnEquip() override;
  void SelectGunEventCallBack(const SelectGunEvent& e);

 protected:
  const Texts& texts() const override;
  std::optional<Row> FindRow() const override;
  std::string ValueName() const override;
  std::string AdWatchKey() const override;
  // Reads the settings store, so unlike IsWorn it works without a profile.
  bool ReadOwned() override;
  void StoreOwned() override;
  bool IsWorn() const override;
  // A tap on the gun in use doesn't take it off.
  bool TakesOffWhenWorn() const override { return false; }
  bool DisplaySetsGlow() const override { return false; }
  engine::Sprite* Icon(const SpriteCollection& sprites) const override;
};
