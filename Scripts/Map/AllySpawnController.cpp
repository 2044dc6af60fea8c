/*
 * Each frame a routine measures the active allies against a reference position, sends back those
 * that have been far off for too long, then fills free spawn points while the count is under
 * maxBots. MapController's activeAllies is the shared list that gives this count. Despawn clears
 * an ally from the lists and from the game controller before handing it to the pool. Contacts are
 * placed once at start and count towards the same limit.
 */
#include "Scripts/Map/AllySpawnController.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Map/MapController.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"

namespace {
constexpr float kStayChance = 0.2f;
constexpr float kMovingChance = 0.8f;  // of those that do not stay; the rest are armed
}  // namespace

void AllySpawnController::Start() {
  mapController_ = MapController::Instance();
  // Runs before the routine is started, so contacts get their places before random allies fill the
  // limit.
  RespawnContactAllies();
  StartRoutine(ManageBotsRoutine());
}

engine::Routine AllySpawnController::ManageBotsRoutine() {
  for (;;) {
    ManageBots(engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
}

void AllySpawnController::ManageBots(float dt) {
  const engine::Vector3 reference = GetReferencePosition();
  DespawnBotsOutsideRadius(reference, dt);
  const MapController* map = mapController_.Get();
  if (map && static_cast<int>(map->activeAllies.size()) < maxBots) SpawnBotsInRadius(reference);
}

engine::Vector3 AllySpawnController::GetReferencePosition() {
  const Player* player = GameController::Avatar();
  if (!player) return {};
  const CameraController* rig = CameraController::Instance();
  const engine::Behaviour* car = player->playerCar ? player->playerCar->currentCar.Get() : nullptr;
  if (rig && rig->camType == CamType::Car && car) return car->transform()->position();
  return player->transform()->position();
}

ObjectPool* AllySpawnController::Pool() {
  const GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}

// The second draw only concerns the 0.8 that do not stay: 0.8 * 0.8 = 0.64 walk, 0.16 are armed
// and 0.2 stay.
AIType AllySpawnController::DrawType() {
  if (engine::Random::Value() < kStayChance) return AIType::Stay;
  return engine::Random::Value() < kMovingChance ? AIType::Moving : AIType::Shooting;
}

void AllySpawnController::SpawnBotsInRadius(engine::Vector3 reference) {
  MapController* map = mapController_.Get();
  ObjectPool* pool = Pool();
  if (!map || !pool) return;
  std::vector<engine::Transform*> free;
  for (const engine::Handle<engine::Transform>& point : spawnPoints)
    if (point && !occupiedSpawnPoints_.contains(point.Get()) &&
        engine::Vector3::Distance(point->position(), reference) <= spawnRadius)
      free.push_back(point.Get());
  for (engine::Transform* point : free) {
    // Checked again for each point, because every ally added below lengthens the list: with 8
    // active, a limit of 10 and 5 free points, at most 2 are used.
    if (static_cast<int>(map->activeAllies.size()) >= maxBots) return;
    const AIType type = DrawType();
    Ally* ally = pool->InstantiateAlly(type, point->position());
    if (!ally) continue;
    map->AddActiveAlly(ally);
    // The point stays taken until Despawn releases it, however far the ally walks meanwhile.
    occupiedSpawnPoints_.insert(point);
    ally->SetOriginSpawnPoint(point);
    if (type == AIType::Moving) map->AssignRouteToBot(*ally, map->FindNearestRoute(point->position()));
    else ally->SetAIType(type, nullptr);
    ally->SetInfo();
  }
}

void AllySpawnController::DespawnBotsOutsideRadius(engine::Vector3 reference, float dt) {
  MapController* map = mapController_.Get();
  if (!map) return;
  std::vector<engine::Handle<Ally>>& allies = map->activeAllies;
  // Runs from the back because entries are erased on the way: removing entry i shifts only those
  // already visited. The test comes before the decrement, so three allies give 2, 1, 0 and an
  // empty list gives none.
  for (std::size_t i = allies.size(); i-- > 0;) {
    Ally* ally = allies[i].Get();
    if (!ally) {
      allies.erase(allies.begin() + static_cast<std::ptrdiff_t>(i));
      // The ally is gone, so its countdown can no longer be found by address; entries with an
      // empty handle are dropped together.
      std::erase_if(despawnTimers_, [](const auto& entry) { return !entry.first; });
      continue;
    }
    if (ally->IsDead() || ally->IsContactAlly() ||
        engine::Vector3::Distance(ally->transform()->position(), reference) <= despawnRadius) {
      // Coming back within range cancels the countdown, so time spent far away does not add up
      // over several trips.
      DropDespawnTimer(*ally);
      continue;
    }
    float* timer = DespawnTimerOf(*ally);
    if (!timer) {
      // The first far pass only starts the countdown: with a delay of 3 and passes of 0.5, the
      // ally goes on the sixth pass after it.
      despawnTimers_.emplace_back(ally, despawnDelay);
      continue;
    }
    *timer -= dt;
    if (*timer <= 0.0f) Despawn(*ally);
  }
}

void AllySpawnController::Despawn(Ally& ally) {
  if (engine::Transform* point = ally.GetOriginSpawnPoint()) occupiedSpawnPoints_.erase(point);
  if (MapController* map = mapController_.Get())
    std::erase_if(map->activeAllies, [&ally](const engine::Handle<Ally>& listed) { return listed.Get() == &ally; });
  DropDespawnTimer(ally);
  // The pool may give the same object out again, so the game controller must not go on pointing at
  // it.
  if (GameController* game = GameController::Instance()) {
    game->RemoveHangingOutAlly(&ally);
    if (game->GetSelectedAlly() == &ally) game->SetSelectedAlly(nullptr);
  }
  if (ObjectPool* pool = Pool()) pool->DestroyAlly(ally.GetAIType(), &ally);
}

float* AllySpawnController::DespawnTimerOf(const Ally& ally) {
  for (auto& [listed, seconds] : despawnTimers_)
    if (listed.Get() == &ally) return &seconds;
  return nullptr;
}

void AllySpawnController::DropDespawnTimer(const Ally& ally) {
  std::erase_if(despawnTimers_, [&ally](const auto& entry) { return entry.first.Get() == &ally; });
}

void AllySpawnController::RespawnContactAllies() {
  MapController* map = mapController_.Get();
  ObjectPool* pool = Pool();
  const GameManager* game = GameManager::Instance();
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  if (!map || !pool || !profile) return;
  for (const ContactData& contact : profile->GetContacts()) {
    if (static_cast<int>(map->activeAllies.size()) >= maxBots) {
      engine::Log::WarningF("Cannot spawn contact {0}: Max bots limit ({1}) reached.", contact.Name, maxBots);
      return;
    }
    engine::Vector3 place;
    // Without spawn points a contact goes to a random spot round the reference position, moved
    // onto the navigation mesh; with them, one is drawn without regard to its distance or to
    // whether it is occupied.
    if (spawnPoints.empty()) {
      const engine::Vector2 disc = engine::Random::InsideUnitCircle() * spawnRadius;
      engine::NavMeshHit hit;
      if (!engine::NavMesh::SamplePosition(GetReferencePosition() + engine::Vector3{disc.x, 0.0f, disc.y}, hit,
                                           spawnRadius)) {
        engine::Log::Warning("Cannot spawn contact " + contact.Name + ": Invalid NavMesh position.");
        continue;
      }
      place = hit.position;
    } else {
      const engine::Transform* point =
          spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].Get();
      if (!point) continue;
      place = point->position();
    }
    Ally* ally = pool->InstantiateAlly(AIType::Stay, place);
    if (!ally) continue;
    if (ally->textName) ally->textName->text = contact.Name;
    ally->SetAsContactAlly();
    ally->SetAIType(AIType::Stay, nullptr);
    map->AddActiveAlly(ally);
    ally->SetInfo();
  }
}
