#include "Scripts/UI/Inventory/CarShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"

namespace {
const ShopTile::Texts kTexts{"car",
                             "watch_car_shop_",
                             "",
                             "Not enough gold to purchase this car.",
                             "Not enough gems to purchase this car.",
                             false,
                             false,
                             false,
                             false};
}  // namespace

void CarShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &CarShopItem::SelectCarEventCallBack);
}

void CarShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &CarShopItem::SelectCarEventCallBack);
}

// Swapping the car in the town comes with the cars; until then the choice is stored for them.
void CarShopItem::OnEquip() {
  if (PlayerProfile* profile = Profile()) {
    profile->CarType = carType;
    profile->Save();
  }
  const GameController* controller = GameController::Instance();
  if (!controller || !controller->player) {
    engine::Log::Error("Player is null in CarShopItem.OnEquip");
    return;
  }
  engine::Log::WarningF("CarShopItem: no car is placed yet; {0} is stored as the player's car", ValueName());
  Raise(&SelectCarEvent::carType, carType);
  Report("equip_car");
}

void CarShopItem::SelectCarEventCallBack(const SelectCarEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& CarShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> CarShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawCarData.Get() : nullptr, carType);
}

std::string CarShopItem::ValueName() const { return EnumName(carType); }

std::string CarShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(carType); }

bool CarShopItem::ReadOwned() {
  const PlayerProfile* profile = Profile();
  return profile && profile->GetCarUnlock(carType);
}

void CarShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockCar(carType);
}

bool CarShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  return profile && profile->CarType == carType;
}

engine::Sprite* CarShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.cars, carType); }
