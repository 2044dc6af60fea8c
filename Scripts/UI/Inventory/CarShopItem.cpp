/*
 * Implements the shop tile for cars: it reads and stores ownership and the chosen car in the
 * profile, and swaps the player's car when the tile is equipped. OnEquip saves the choice, then
 * ReplaceCar returns the old car to the pool and takes the new one. After a successful swap it
 * updates the car button, raises SelectCarEvent and reports. Last, the new car is handed to a
 * running taxi job or has its guide line led to the current job's target.
 */
#include "Scripts/UI/Inventory/CarShopItem.h"

#include "Scripts/Car/Car.h"
#include "Scripts/Car/PlayerCarSpawner.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/log/Log.h"
#include "jobs/board/JobManager.h"

namespace {
// The values fill ShopTile::Texts by position, so their order must follow that type's.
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

// Paired with OnDisable, so a tile listens for car changes only while it is enabled.
void CarShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &CarShopItem::SelectCarEventCallBack);
}

void CarShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &CarShopItem::SelectCarEventCallBack);
}

void CarShopItem::OnEquip() {
  // The choice is saved before any car is touched, so it is kept even when there is no player to
  // give the car to.
  if (PlayerProfile* profile = Profile()) {
    profile->CarType = carType;
    profile->Save();
  }
  GameController* controller = GameController::Instance();
  Player* player = controller ? controller->player.Get() : nullptr;
  if (!player) {
    engine::Log::Error("Player is null in CarShopItem.OnEquip");
    return;
  }
  DriverMissionManager* taxi = controller->driverMissonManager.Get();
  // Read before the swap, so the button and the mission steps below go by the job's state from
  // before the old car went back.
  const bool taxiActive = taxi && taxi->isDriverJobActive;
  Car* car = ReplaceCar(*player);
  // A failed swap ends here: no button change, event or report follows.
  if (!car) return;
  ShowCarButton(*player, *car, taxiActive);
  Raise(&SelectCarEvent::carType, carType);
  Report("equip_car");
  // A running taxi job is given the new car itself; otherwise the guide line is set from the
  // current job.
  if (taxiActive) taxi->UpdateCarForMission(car);
  else LeadToMission(*controller, *car);
}

// The player's car goes back (the player out of it first) and the new one stands at the car spot in its place.
Car* CarShopItem::ReplaceCar(Player& player) const {
  GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  // Checked before the old car is returned, so a missing pool or template leaves the player with a
  // car.
  if (!pool || !PlayerCarSpawner::HasTemplate(*pool, carType)) {
    engine::Log::WarningF("CarShopItem: no {0} template in the pool; the car in hand stays", ValueName());
    return nullptr;
  }
  if (Car* old = player.currentCar.Get()) old->ReturnToPool();
  // Both references to the old car are cleared before Take, so neither still points at a pooled
  // car if Take returns null.
  player.currentCar = nullptr;
  if (::PlayerCar* reach = player.playerCar.Get()) reach->currentCar = nullptr;
  const engine::GameObject* spot = player.CarSpawnPos.Get();
  // The avatar's own position and rotation serve when no car spot is set.
  const engine::Transform& at = *(spot ? spot->transform() : player.transform());
  Car* car = PlayerCarSpawner::Take(*pool, carType, at.position(), at.rotation());
  if (!car) return nullptr;  // the pool has said why
  player.currentCar = car;
  // The reach component holds the car's controller, not the Car, and has to be set along with
  // currentCar.
  if (::PlayerCar* reach = player.playerCar.Get()) reach->currentCar = car->carController;
  if (engine::Behaviour* outline = car->outline.Get()) outline->SetEnabled(true);
  return car;
}

void CarShopItem::ShowCarButton(const Player& player, const Car& car, bool taxiActive) {
  InGamePanel* hud = UIManager::Hud();
  if (!hud) return;
  const float distance = engine::Vector3::Distance(player.transform()->position(), car.transform()->position());
  // An active taxi job shows the button at any distance. Without one, a car exactly at the
  // threshold still shows it and one beyond it hides it.
  if (taxiActive || distance <= DriverMissionManager::CarButtonThreshold()) hud->ShowCarBtn();
  else hud->HideCarBtn();
}

// The car's guide line leads to the current job's target, as the avatar's would.
void CarShopItem::LeadToMission(const GameController& controller, Car& car) {
  const JobManager* jobs = controller.jobManager.Get();
  engine::Transform* target = jobs ? jobs->GetCurrentMissionTargetForJob(jobs->currentJob) : nullptr;
  // Without a target or a scroll arrow the guide line is left as it is.
  if (target && car.scrollArrow) car.ShowGuideLine(target);
}

// The event's car type is ignored: a tile refreshes whichever car was chosen, as the one chosen
// before may need to change too.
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
  // Without a profile the car counts as not owned.
  return profile && profile->GetCarUnlock(carType);
}

void CarShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockCar(carType);
}

bool CarShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  // Goes by the saved choice, not by the car standing in the scene, so it is already true for the
  // new car once OnEquip has set CarType.
  return profile && profile->CarType == carType;
}

engine::Sprite* CarShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.cars, carType); }
