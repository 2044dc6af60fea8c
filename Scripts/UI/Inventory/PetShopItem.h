#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/UI/ShopTile.h"

class Pet;
class Player;
class SelectPetEvent;

// A pet tile. Wearing a pet brings it beside the avatar (moving it there when it
// is already out); tapping the worn pet sends it away.
class PetShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(PetShopItem, "PetShopItem")

 public:
  ::PetType petType = ::PetType::Default;

  void OnEnable() override;
  void OnDisable() override;
  void OnEquip() override;
  void OnDeselect() override;
  void SelectPetEventCallBack(const SelectPetEvent& e);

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
  static Player* ThePlayer();
  Pet* ActivePet(const Player& player) const;
};
