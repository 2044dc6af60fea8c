#include "Scripts/Car/PlayerCarSpawner.h"

#include "Scripts/Car/Car.h"
#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void PlayerCarSpawner::OnEnable() { EventManager::Instance().AddListener(this, &PlayerCarSpawner::OnSelectCar); }

void PlayerCarSpawner::OnDisable() { EventManager::Instance().RemoveListener(this, &PlayerCarSpawner::OnSelectCar); }

void PlayerCarSpawner::OnSelectCar(const SelectCarEvent& e) {
  GameController* controller = GameController::Instance();
  Player* player = controller ? controller->player.Get() : nullptr;
  GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  if (!player || !pool) return;  // a town without its avatar or pools has no car to give
  const engine::GameObject* spot = player->CarSpawnPos.Get();
  engine::Vector3 at = (spot ? spot->transform() : player->transform())->position();
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(at, hit, kMeshReach)) at = hit.position;
  Car* previous = ownCar_.Get();
  Car* car = pool->InstantiateCar(e.carType, at, engine::Quaternion::Euler(0, player->transform()->eulerAngles().y, 0));
  if (!car) return;  // the pool said why
  ownCar_ = car;
  DriverMissionManager* taxi = controller->driverMissonManager.Get();
  if (taxi && taxi->isDriverJobActive) taxi->UpdateCarForMission(car);
  if (previous && previous != car && previous->gameObject()->activeInHierarchy()) previous->ReturnToPool();
}
