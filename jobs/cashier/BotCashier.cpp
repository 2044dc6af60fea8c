/*
 * Moves one shop customer with a navigation agent and a few routines. While isWaiting is false,
 * Update looks for arrival and starts ReachedTarget, which chooses the next aisle or shelf and
 * clears the flag again. GoToTarget and ExitAndDespawn break that loop through Common, then start
 * a routine of their own that waits for arrival. Enabling the object clears its bubbles and starts
 * the wandering anew, which lets the pool reuse it.
 */
#include "jobs/cashier/BotCashier.h"

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/Player/AnimatorParameters.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "jobs/cashier/CashierManager.h"

namespace {
ObjectPool* Pool() {
  const GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}
}  // namespace

void BotCashier::Start() {
  if (engine::NavMeshAgent* agent = navMesh.Get()) agent->SetAutoBraking(false);
  if (AllyOutFIt* outfit = allyOutFIt.Get()) outfit->SetInfo();
}

void BotCashier::OnEnable() {
  HideCurrentEffect();
  // Goes through every bubble, not just currentEffect, so one left on without being tracked is
  // hidden too.
  for (const auto* list : {&fxWaiting, &fxHappy, &fxAngry})
    for (const engine::Handle<engine::GameObject>& bubble : *list)
      if (bubble) bubble->SetActive(false);
  SetInfor();
}

void BotCashier::SetInfor() {
  CashierManager* manager = CashierManager::Instance();
  const engine::Vector3 destination = manager ? manager->wanderPoints.Next() : transform()->position();
  isMovingToBox = false;
  isWaiting = false;
  ChangeStateMove(true);
  MoveTo(destination);
}

void BotCashier::Update() {
  if (!isWaiting && Arrived()) {
    // Set before the routine starts, so the following frames do not start a second one while this
    // one browses.
    isWaiting = true;
    StartRoutine(ReachedTarget());
  }
}

bool BotCashier::Arrived() const {
  const engine::NavMeshAgent* agent = navMesh.Get();
  // The distance is read only when no path is pending. With the default limit of 0.4, 0.3 left
  // counts as arrived. A missing agent also counts as arrived, so routines waiting on this do not
  // hang.
  return !agent || (!agent->pathPending() && agent->remainingDistance() <= stopDistance);
}

engine::Routine BotCashier::ReachedTarget() {
  ChangeStateMove(false);
  // The flag still describes the leg just finished, so only a shelf makes the customer pause; it
  // is set for the next leg further down.
  if (isMovingToBox) co_await engine::WaitForSeconds(waitTimeAtBox);
  CashierManager* manager = CashierManager::Instance();
  // The upper bound is excluded: 0 leads to an aisle, 1 to the first shelf area and 2 to the
  // second.
  const int pick = engine::Random::Range(0, 3);
  engine::Vector3 destination = transform()->position();
  if (manager) {
    if (pick == 0) destination = manager->wanderPoints.Next();
    else destination = pick == 1 ? manager->botBox.GetRandomBox1() : manager->botBox.GetRandomBox2();
  }
  isMovingToBox = pick != 0;
  isWaiting = false;
  ChangeStateMove(true);
  MoveTo(destination);
}

// Leaves isWaiting true so that Update cannot start ReachedTarget and send the customer wandering
// away from its slot or the exit. It stays true until SetInfor runs again. Stopping the routines
// also drops a browse or an earlier walk still in progress.
void BotCashier::Common() {
  StopAllRoutines();
  isMovingToBox = false;
  isWaiting = true;
  ChangeStateMove(true);
}

void BotCashier::GoToTarget(engine::Vector3 targetPoint) {
  Common();
  moveTarget = targetPoint;
  MoveTo(targetPoint);
  if (gameObject()->activeInHierarchy()) StartRoutine(ArriveAtSlot());
}

engine::Routine BotCashier::ArriveAtSlot() {
  co_await engine::NextFrame();
  co_await engine::WaitUntil([this] { return Arrived(); });
  FaceTill();
  ShowRandomEffect(fxWaiting);
  ChangeStateMove(false);
}

void BotCashier::FaceTill() {
  const CashierManager* manager = CashierManager::Instance();
  const engine::Transform* till = manager ? manager->lookat.Get() : nullptr;
  if (!till) return;
  engine::Vector3 direction = (till->position() - transform()->position()).Normalized();
  direction.y = 0.0f;
  // Tested after the height is removed: a till straight above or below leaves no horizontal
  // direction to turn to.
  if (direction == engine::Vector3::Zero()) return;
  transform()->SetRotation(engine::Quaternion::LookRotation(direction));
}

void BotCashier::ExitAndDespawn(engine::Vector3 exitPoint) {
  Common();
  moveTarget = exitPoint;
  MoveTo(exitPoint);
  if (gameObject()->activeInHierarchy()) StartRoutine(LeaveShop());
}

engine::Routine BotCashier::LeaveShop() {
  co_await engine::WaitUntil([this] { return Arrived(); });
  ChangeStateMove(false);
  // Comes last, as the customer belongs to the pool again from here on.
  if (ObjectPool* pool = Pool()) pool->DestroyBot(this);
}

void BotCashier::OnPaymentSuccess() {
  ShowRandomEffect(fxHappy);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::success);
}

void BotCashier::OnPaymentFail() {
  ShowRandomEffect(fxAngry);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::fail);
}

void BotCashier::ShowRandomEffect(const std::vector<engine::Handle<engine::GameObject>>& effectList) {
  // Hiding the old bubble first keeps at most one shown; an empty list therefore just clears it.
  HideCurrentEffect();
  if (effectList.empty()) return;
  currentEffect = effectList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(effectList.size())))];
  if (engine::GameObject* bubble = currentEffect.Get()) bubble->SetActive(true);
}

void BotCashier::HideCurrentEffect() {
  if (engine::GameObject* bubble = currentEffect.Get()) bubble->SetActive(false);
  currentEffect = nullptr;
}

void BotCashier::ChangeStateMove(bool isMoving) {
  engine::Animator* animator = anim.Get();
  if (!animator) return;
  animator->SetBool(AnimatorParameters::IS_MOVING, isMoving);
  animator->SetFloat(isMoving ? "BlendMove" : "BlendIdle", 0.0f);
}

void BotCashier::MoveTo(engine::Vector3 destination) {
  engine::NavMeshAgent* agent = navMesh.Get();
  // An agent that is disabled or off the navigation mesh cannot take a destination, so the request
  // is dropped.
  if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->SetDestination(destination);
}

void BotCashier::OnTriggerEnter(engine::Collider& other) {
  // Wandering customers may touch the counter too; OnCounterReached decides whether the touch
  // counts.
  if (!other.gameObject()->CompareTag("pointcashier")) return;
  if (CashierManager* manager = CashierManager::Instance()) manager->OnCounterReached();
}
