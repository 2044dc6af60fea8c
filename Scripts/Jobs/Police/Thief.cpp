/*
 * Runs one robber's life from the pool and back. SetInfo resets it and builds a new state machine,
 * then SetAIType gives it a route and starts a routine that places it and enters the first state.
 * Each tick updates the machine and copies its state into aiState_. Damage leads to Attack or to
 * Die, which reports to the mission at once and returns the robber to the pool later.
 */
#include "Scripts/Jobs/Police/Thief.h"

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Jobs/Police/DefensePoint.h"
#include "Scripts/Jobs/Police/PausePoint.h"
#include "Scripts/Jobs/Police/PoliceMissionManager.h"
#include "Scripts/Jobs/Police/ThiefBehaviour.h"
#include "Scripts/Map/Route.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
// Metres: how far a thief may be moved onto the mesh when it is placed.
constexpr float kPlaceOnMeshDistance = 10.0f;
// Seconds the health bar takes to reach a new value.
constexpr float kHealthBarSeconds = 0.5f;
}  // namespace

Thief::Thief() = default;
Thief::Thief(const Thief& other) = default;
Thief::~Thief() = default;

PlayerAnimator* Thief::GetAnimator() const { return Animator.Get(); }
engine::GameObject* Thief::GetGameObject() const { return gameObject(); }
engine::Transform* Thief::GetTransform() const { return transform(); }
engine::Transform* Thief::GetTarget() const { return player_.Get(); }
Route* Thief::GetCurrentRoute() const { return currentRoute_.Get(); }
DefensePoint* Thief::GetDefendCenter() const { return defendCenter_.Get(); }

// Tested before the agent is given a destination or told to stop, as it may be disabled or off the
// mesh.
bool Thief::IsAgentUsable() const {
  const engine::NavMeshAgent* agent = navAgent.Get();
  return agent && agent->enabled() && agent->isOnNavMesh();
}

// Pooled robbers are reused, so this undoes what Die left behind: the dead flag, the disabled
// agent and the finished machine. Call it before SetAIType.
void Thief::SetInfo() {
  isDead_ = false;
  if (engine::NavMeshAgent* agent = navAgent.Get(); agent && gameObject()->activeInHierarchy()) agent->SetEnabled(true);
  behaviour_ = std::make_shared<ThiefBehaviour>(*this);
  behaviour_->StartCalculating();
  aiState_ = AiState::Idle;
  lastPause_ = nullptr;
  if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetSpeed(patrolSpeed);
  const Player* avatar = GameController::Avatar();
  player_ = avatar ? avatar->transform() : nullptr;
  UpdateHealthBar();
  UpdateRedArrow();
}

void Thief::SetAIType(AIType type, Route* route) {
  currentRoute_ = route;
  aiType_ = type;
  defendCenter_ = route ? route->defensePoint.Get() : nullptr;
  StartRoutine(InitializeAgentAndState());
}

engine::Routine Thief::InitializeAgentAndState() {
  engine::NavMeshHit hit;
  if (engine::NavMeshAgent* agent = navAgent.Get();
      agent && agent->enabled() && engine::NavMesh::SamplePosition(transform()->position(), hit, kPlaceOnMeshDistance))
    agent->Warp(hit.position);
  // The route is looked up through its handle after this wait, because it may have gone in the
  // meantime.
  co_await engine::NextFrame();
  const Route* route = currentRoute_.Get();
  if (aiType_ == AIType::Moving && route && route->HasWaypoints()) {
    currentPathIndex_ = 0;
    if (IsAgentUsable() && route->waypoints[0]) {
      navAgent->SetSpeed(patrolSpeed);
      navAgent->SetDestination(route->waypoints[0]->position());
    }
    ChangeState(AiState::Move);
  } else {
    ChangeState(AiState::Idle);
  }
  if (AllyGun* held = gun.Get()) {
    held->Initialize();
    held->EquipNewGun();
  }
  if (AllyHealth* life = health.Get()) life->Initialize(this);
  // Repeated here because SetInfo drew the bar before the health component was initialised.
  UpdateHealthBar();
}

void Thief::ChangeState(AiState state) {
  if (behaviour_) behaviour_->ChangeState(state);
}

void Thief::OnTickableUpdated(float dt) {
  if (isDead_) return;
  // The local copy keeps the machine alive through its own Update, even if behaviour_ is replaced
  // during it.
  if (const std::shared_ptr<ThiefBehaviour> stepped = behaviour_) {
    stepped->Update(dt);
    aiState_ = stepped->GetCurrentState();
  }
  UpdateRedArrow();
}

bool Thief::IsPlayerInDefenceZone() const {
  const engine::Transform* player = player_.Get();
  const DefensePoint* zone = defendCenter_.Get();
  return player && zone &&
         engine::Vector3::Distance(player->position(), zone->transform()->position()) <= zone->radius;
}

PausePoint* Thief::PausePointHere() const {
  const Route* route = currentRoute_.Get();
  if (!route) return nullptr;
  const engine::Vector3 at = transform()->position();
  for (const engine::Handle<PausePoint>& handle : route->pausePoints) {
    PausePoint* point = handle.Get();
    // The last remembered point is skipped until RememberPause stores another or SetInfo clears
    // it; otherwise the robber would stop again at the point it is just leaving.
    if (point && point != lastPause_.Get() &&
        engine::Vector3::Distance(at, point->transform()->position()) <= point->radius)
      return point;
  }
  return nullptr;
}

// The point is not paused at again until the thief has walked out of it.
void Thief::RememberPause(PausePoint* point) { lastPause_ = point; }

// Pausing breaks off a fight by going back to Move. Lifting the pause does not resume it; a later
// hit can, through OnHit.
void Thief::SetAttackPaused(bool paused) {
  isAttackPaused_ = paused;
  if (paused && behaviour_ && behaviour_->GetCurrentState() == AiState::Attack) ChangeState(AiState::Move);
  UpdateRedArrow();
}

void Thief::UpdateHealthBar() {
  engine::Image* bar = FillHealthBar.Get();
  const AllyHealth* life = health.Get();
  if (!bar || !life || life->maxHealth <= 0) return;
  // Both are cast to float, as integer division would give 0 for any partial health: 30 of 120
  // gives 0.25.
  const float to = static_cast<float>(life->CurrentHealth()) / static_cast<float>(life->maxHealth);
  // The tween holds a handle, not a pointer, so a bar destroyed before the animation ends is
  // skipped.
  engine::Tweens::Float(bar->fillAmount(), to, kHealthBarSeconds, [bar = FillHealthBar](float fill) {
    if (engine::Image* shown = bar.Get()) shown->SetFillAmount(fill);
  })->SetEase(engine::Ease::OutQuad).SetTarget(bar);
}

void Thief::UpdateRedArrow() {
  engine::Image* marker = RedArrow.Get();
  if (!marker) return;
  const engine::Transform* player = player_.Get();
  const bool shown = player && !isDead_ && !isAttackPaused_ &&
                     engine::Vector3::Distance(transform()->position(), player->position()) <= detectionDistance;
  // Runs every tick, so the image is touched only when its visibility changes.
  if (marker->enabled() != shown) marker->SetEnabled(shown);
}

void Thief::TakeDamage(int damage, engine::Transform* /*attacker*/) {
  if (isDead_) return;
  AllyHealth* life = health.Get();
  if (life) life->SetCurrentHealth(life->CurrentHealth() - damage);
  UpdateHealthBar();
  // A robber without a health component dies from its first hit.
  if (!life || life->CurrentHealth() <= 0)
    Die();
  else
    OnHit();
}

// With a defence zone set and the player outside it, the attack action sends the robber back to
// Move on its next update.
void Thief::OnHit() {
  if (isAttackPaused_ || (behaviour_ && behaviour_->GetCurrentState() == AiState::Attack)) return;
  ChangeState(AiState::Attack);
}

void Thief::Die() {
  if (isDead_) return;
  // Set first, so further damage and a second Die return at once and the mission counts this
  // robber only once.
  isDead_ = true;
  if (engine::NavMeshAgent* agent = navAgent.Get(); agent && agent->enabled()) {
    // Stopped before it is disabled, since the stop applies only to an agent on the mesh.
    if (agent->isOnNavMesh()) agent->SetIsStopped(true);
    agent->SetEnabled(false);
  }
  ChangeState(AiState::Die);
  // Set by hand because OnTickableUpdated returns early for a dead robber and would not copy the
  // state.
  aiState_ = AiState::Die;
  if (PoliceMissionManager* mission = PoliceMissionManager::Instance()) mission->OnThiefDestroyed(this);
  StartRoutine(DieAndCleanup(kCleanupDelay));
}

// The mission has already dropped this robber from its list, so this routine alone returns it to
// the pool.
engine::Routine Thief::DieAndCleanup(float delay) {
  if (PlayerAnimator* animator = Animator.Get()) animator->Die();
  if (engine::Image* bar = FillHealthBar.Get()) bar->SetFillAmount(0.0f);
  if (engine::Image* marker = RedArrow.Get()) marker->SetEnabled(false);
  co_await engine::WaitForSeconds(delay);
  const GameManager* game = GameManager::Instance();
  if (ObjectPool* pool = game ? game->Pool.Get() : nullptr) pool->DestroyThief(this);
}
