#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/UI/ShopTile.h"

class Car;
class GameController;
class Player;
class SelectCarEvent;

// A car tile. The player has one car; tapping an owned car takes it again:
// the car in hand goes back to its pool and a new one stands at the avatar's
// car spot, its guide line led to the current job's target.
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

 private:
  Car* ReplaceCar(Player& player) const;
  static void ShowCarButton(const Player& player, const Car& car, bool taxiActive);
  static void LeadToMission(const GameController& controller, Car& car);
};
