/*
 * Turns the physics contact of the player's car body with a volume into an event carrying the
 * volume's own type. It keeps no state and doesn't check whether a ride is on; the listener
 * decides what the entry means.
 */
#include "Scripts/Jobs/Driver/MissionTrigger.h"

#include "Scripts/Car/CarController.h"
#include "Scripts/Event/OnPlayerEnteredTrigger.h"
#include "Scripts/GameManger/GameController.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace {
// Null when any link from the game to the car is missing.
const CarController* PlayersCar() {
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  const ::PlayerCar* reach = player ? player->playerCar.Get() : nullptr;
  return reach ? reach->currentCar.Get() : nullptr;
}
}  // namespace

// The car's body counts; its zone, a trigger riding on it, would count the same car twice.
void MissionTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("car") || other.isTrigger()) return;
  const CarController* car = other.GetComponentInParent<CarController>();
  // The null check must stay: without it, a collider with no controller would match a player with
  // no car.
  if (!car || car != PlayersCar()) {
    engine::Log::Warning("MissionTrigger: Car conditions not met");
    return;
  }
  engine::Log::InfoF("MissionTrigger: Triggered {0} by car", EnumName(triggerType));
  OnPlayerEnteredTrigger event;
  event.MissionTriggerType = triggerType;
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
}
