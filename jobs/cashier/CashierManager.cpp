/*
 * Runs the cashier job through two flags: neither set is idle, isMissionActive alone is an offered
 * job, and both together are a shift. Choosing the job calls StartNewMission, StartCashier turns
 * the offer into a shift, and SpawnBot brings in customers and then sends the first ones to the
 * counter. OnCounterReached opens the checkout, NextClient advances the queue, and
 * CanxelJobCashier returns to idle from either state. The order of spawnedBots is the queue
 * itself, with index i matched to slots[i].
 */
#include "jobs/cashier/CashierManager.h"

#include <utility>
#include <vector>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
ObjectPool* Pool() {
  const GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}

JobManager* Jobs() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->jobManager.Get() : nullptr;
}

engine::GameObject* PlayerLine(const Player& player) {
  return player.scrollArrow ? player.scrollArrow->gameObject() : nullptr;
}
}  // namespace

void CashierManager::Start() {
  // Both hooks capture this manager, which is also passed as their owner so that JobManager
  // ignores them once it is gone.
  if (JobManager* jobs = Jobs())
    jobs->AddJob(JobType::Cashier, *this,
                 {[this](JobType) { CanxelJobCashier(); }, [this] { return GetCurrentMissionTarget(); }});
}

void CashierManager::OnEnable() { EventManager::Instance().AddListener(this, &CashierManager::OnJobSelected); }

void CashierManager::OnDisable() { EventManager::Instance().RemoveListener(this, &CashierManager::OnJobSelected); }

bool CashierManager::IsCashierJobSelected() const {
  const JobManager* jobs = Jobs();
  return jobs && jobs->currentJob == JobType::Cashier;
}

void CashierManager::OnJobSelected(const JobEvent& e) {
  if (e.type == JobType::Cashier) {
    if (!isMissionActive) StartNewMission();
  } else if (cashing || isMissionActive) {
    CanxelJobCashier();
  }
}

void CashierManager::StartNewMission() {
  isMissionActive = true;
  ShowStandPoint(true);
  Player* player = GameController::Avatar();
  if (engine::GameObject* line = player ? PlayerLine(*player) : nullptr) {
    line->SetActive(true);
    // SetTarget also sets the line's visibility, so a missing stand point hides the line again.
    player->scrollArrow->SetTarget(lookat.Get());
  }
  SpawnPickupEffect();
  engine::Log::Info("START MISSION");
}

void CashierManager::StartCashier() {
  // The job may have been switched since the offer appeared, so the selection is checked again.
  if (!IsCashierJobSelected()) return;
  if (Player* player = GameController::Avatar()) {
    player->transform()->SetRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
    player->PlayerCantMove();
    if (engine::GameObject* line = PlayerLine(*player)) line->SetActive(false);
  }
  // Placed after the avatar is turned and frozen: a repeated press does that again but does not
  // spawn a second group.
  if (cashing) return;
  cashing = true;
  isMissionActive = true;
  // The handle is kept so that a cancel can stop the spawning halfway.
  spawnRoutine_ = StartRoutine(SpawnBot());
  DestroyEffect();
  ShowStandPoint(false);
}

void CashierManager::OnSpawnBot() { spawnRoutine_ = StartRoutine(SpawnBot()); }

engine::Routine CashierManager::SpawnBot() {
  for (int i = 0; i < botNumber; ++i) {
    SpawnOne();
    co_await engine::WaitForSeconds(kSpawnInterval);
  }
  // With the defaults, five customers take 5 x 0.1 = 0.5 seconds, so the walk to the counter
  // begins about 4.5 seconds into the shift.
  co_await engine::WaitForSeconds(timegotoCashier);
  spawnRoutine_.reset();
  // With fewer customers than slots nobody is sent from here.
  if (static_cast<int>(spawnedBots.size()) >= kSlots) SendToSlots();
}

BotCashier* CashierManager::SpawnOne() {
  ObjectPool* pool = Pool();
  BotCashier* bot = pool ? pool->InstantiateBot(botSpawnPoint.Next(), engine::Quaternion::Identity()) : nullptr;
  // Added at the back, so a new customer is last in the queue; when the pool gives none, the queue
  // is unchanged.
  if (bot) spawnedBots.emplace_back(bot);
  return bot;
}

void CashierManager::SendToSlots() {
  // Stops at the shorter list: with five customers and three slots, indexes 0 to 2 walk to the
  // counter while 3 and 4 go on wandering.
  for (std::size_t i = 0; i < slots.size() && i < spawnedBots.size(); ++i) {
    BotCashier* bot = spawnedBots[i].Get();
    const engine::Transform* slot = slots[i].Get();
    if (bot && slot) bot->GoToTarget(slot->position());
  }
}

engine::Transform* CashierManager::GetCurrentMissionTarget() const {
  // There is a target only while the job is offered; once the player has the till, nothing is left
  // to point at.
  return isMissionActive && !cashing ? lookat.Get() : nullptr;
}

void CashierManager::NextClient() {
  // A customer gone from the town leaves no gap in the queue.
  std::erase_if(spawnedBots, [](const engine::Handle<BotCashier>& bot) { return !bot; });
  if (spawnedBots.empty()) return;
  BotCashier* served = spawnedBots.front().Get();
  // Removed before the queue moves, so SendToSlots cannot call the leaving customer back. From A,
  // B, C, D, E, A walks out, B, C and D take the three slots, and the newcomer joins behind E,
  // keeping the count at five.
  spawnedBots.erase(spawnedBots.begin());
  if (served) served->ExitAndDespawn(botSpawnPoint.Next());
  SendToSlots();
  SpawnOne();
}

void CashierManager::HideAllBot() {
  ObjectPool* pool = Pool();
  // The list is emptied before the customers go back, so the queue does not hold any the pool has
  // taken.
  for (const engine::Handle<BotCashier>& bot : std::exchange(spawnedBots, {}))
    if (bot && pool) pool->DestroyBot(bot.Get());
}

void CashierManager::OnCounterReached() {
  if (!cashing || hasTriggeredCashier) return;  // the checkout opens only during a shift, once
  hasTriggeredCashier = true;
  if (CashierPanel* panel = checkout.Get()) panel->Open();
  else engine::Log::Warning("CashierManager: no checkout screen; the shift cannot be served");
}

void CashierManager::CanxelJobCashier() {
  if (!cashing && !isMissionActive) return;  // the board and this manager both hear a switch: the second is a no-op
  engine::Log::Info("CanxelJobCashier");
  // Both flags are cleared before anything else is called, so if one of the calls below leads back
  // here, it returns at once.
  cashing = false;
  isMissionActive = false;
  if (spawnRoutine_) StopRoutine(*std::exchange(spawnRoutine_, std::nullopt));
  if (Player* player = GameController::Avatar()) player->PlayerCanMove();
  if (CashierPanel* panel = checkout.Get()) panel->EndShift();
  // Lets the first counter touch of the next shift open the checkout again.
  hasTriggeredCashier = false;
  HideAllBot();
  DestroyEffect();
  ShowStandPoint(false);
  if (TakeJobCashier* offer = takeJobCashier.Get()) offer->Close();
}

void CashierManager::SpawnPickupEffect() {
  // Gives back an earlier effect first, since only one handle is kept.
  DestroyEffect();
  ObjectPool* pool = Pool();
  const engine::Transform* stand = lookat.Get();
  if (!pool || !stand) return;
  pickupEffect = pool->InstantiateDestinationCashier(stand->position(), engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
}

void CashierManager::DestroyEffect() {
  engine::ParticleSystem* effect = pickupEffect.Get();
  // The handle is cleared while the local pointer still holds the effect, so a second call finds
  // nothing to return to the pool.
  pickupEffect = nullptr;
  if (ObjectPool* pool = Pool(); effect && pool) pool->DestroyDestinationCashier(effect);
}

void CashierManager::ShowStandPoint(bool shown) {
  if (engine::GameObject* stand = standPoint.Get()) stand->SetActive(shown);
}
