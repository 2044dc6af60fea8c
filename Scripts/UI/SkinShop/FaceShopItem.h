#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/UI/ShopTile.h"

class SelectFaceEvent;

// A face-accessory tile. Several accessories can be worn at once; tapping a worn one takes it off.
class FaceShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(FaceShopItem, "FaceShopItem")

 public:
  ::FaceType faceType = ::FaceType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override;
  void OnDeselect() override;
  void SelectFaceEventCallBack(const SelectFaceEvent& e);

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
