/*
 * Runs an ally's life from placing to death. SetAIType comes before SetInfo, because SetInfo reads
 * the type to decide whether a search starts. From then on each tick steps the behaviour first and
 * copies its state to aiState_, then lets one handler for the type steer the agent or ask for
 * another state. Hits, taps and hanging out come in from outside and switch the same behaviour,
 * with previousState_ holding what to return to. The dancing and approaching lists are shared by
 * all allies, so whatever ends an approach has to take the ally off them.
 */
#include "Scripts/AIBot/Ally.h"

#include <algorithm>
#include <optional>

#include "Scripts/AIBot/AllyBehaviour.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/Map/Route.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Police/PoliceMissionManager.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/log/VectorFormat.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {
// Where the camera sits beside a tapped ally, in rig units.
constexpr engine::Vector3 kTalkCameraPosition{0.021f, 0.16f, -0.6f};
// Metres: how far the ally may be moved onto the mesh when it is placed, and round it its companions appear.
constexpr float kPlaceOnMeshDistance = 10.0f;
constexpr float kCompanionRadius = 2.0f;
// Metres left to a waypoint at which it counts as reached.
constexpr float kArrivedDistance = 0.5f;
// Metres: a Shooting ally opens fire on a target this close.
constexpr float kAttackDistance = 5.0f;
// Seconds between chat lines: the first, the later ones, and how long a line stays up.
constexpr float kFirstChatMin = 10.0f;
constexpr float kFirstChatMax = 60.0f;
constexpr float kNextChatMin = 30.0f;
constexpr float kNextChatMax = 90.0f;
constexpr float kChatShown = 3.0f;
constexpr float kChaseSeconds = 5.0f;
constexpr float kFightBackChance = 0.6f;
constexpr float kFirstCompanionChance = 0.5f;
constexpr float kSecondCompanionChance = 0.25f;

bool Contains(const std::vector<engine::Handle<Ally>>& list, const Ally* ally) {
  return std::find(list.begin(), list.end(), ally) != list.end();
}

void Remove(std::vector<engine::Handle<Ally>>& list, const Ally* ally) {
  // Handles whose ally no longer exists are dropped in the same pass, so they stop taking up
  // places in the shared lists.
  std::erase_if(list, [ally](const engine::Handle<Ally>& listed) { return listed.Get() == ally || !listed; });
}

// The nearest mesh point within distance, or none.
std::optional<engine::Vector3> OnMesh(engine::Vector3 position, float distance) {
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(position, hit, distance)) return std::nullopt;
  return hit.position;
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

Ally::Ally() = default;
// The behaviour is held by a shared pointer, so a copied ally points at the same behaviour as its
// source until SetInfo builds its own.
Ally::Ally(const Ally& other) = default;
Ally::~Ally() = default;

PlayerAnimator* Ally::GetAnimator() const { return Animator.Get(); }
engine::GameObject* Ally::GetGameObject() const { return gameObject(); }
engine::Transform* Ally::GetTransform() const { return transform(); }
engine::Transform* Ally::GetTarget() const { return target_.Get(); }

std::vector<engine::Handle<Ally>>& Ally::DancingAllies() {
  // A function-local static, made on the first call and shared by all allies; callers get a
  // reference and edit the list in place.
  static std::vector<engine::Handle<Ally>> allies;
  return allies;
}

std::vector<engine::Handle<Ally>>& Ally::ApproachingAllies() {
  static std::vector<engine::Handle<Ally>> allies;
  return allies;
}

void Ally::SetAIType(AIType type, Route* route) {
  aiType_ = type;
  const std::optional<engine::Vector3> onMesh = OnMesh(transform()->position(), kPlaceOnMeshDistance);
  if (!onMesh)
    engine::Log::WarningF("Ally {0}: no navigation mesh within {1} m of {2}; it stands where it is",
                          gameObject()->Name(), kPlaceOnMeshDistance, transform()->position());
  spawnPosition_ = onMesh.value_or(transform()->position());
  transform()->SetPosition(spawnPosition_);
  // An enabled agent is warped as well as the transform, so that its own position on the mesh
  // agrees with where the ally now stands.
  if (engine::NavMeshAgent* agent = navAgent.Get(); agent && agent->enabled()) agent->Warp(spawnPosition_);
  if (AllyGun* held = gun.Get()) held->Initialize();
  if (AllyHealth* health = Allyhealth.Get()) health->Initialize(this);
  if (type == AIType::Stay) {
    // The ally returns to this point whenever the player is busy or away, so it is taken after the
    // move onto the mesh.
    stayPosition_ = spawnPosition_;
  } else if (type == AIType::Moving) {
    MapController* map = MapController::Instance();
    // A route passed in by the caller is used as it is; the map is asked only when there is none.
    // If that finds nothing either, the ally turns into a Stay ally at its spawn point.
    if (!route && map) route = map->FindNearestRoute(transform()->position());
    currentRoute_ = route;
    if (route) currentPathIndex_ = 0;
    else BecomeStay(spawnPosition_);
  }
}

void Ally::SetInfo() {
  behaviour_ = std::make_shared<AllyBehaviour>(*this);
  // A new behaviour does not calculate yet, and its Update would do nothing without this call.
  behaviour_->StartCalculating();
  chatTimer_ = engine::Random::Range(kFirstChatMin, kFirstChatMax);
  // A contact ally keeps the name it already shows; the others draw a random one at each set-up.
  if (!isContactAlly_)
    if (engine::Text* name = textName.Get())
      if (GameManager* game = GameManager::Instance()) name->text = game->GetRandomBotName();
  if (AllyHealth* health = Allyhealth.Get()) health->Initialize(this);
  // The leading colons are needed because the member AllyOutFIt hides the class of the same name
  // inside Ally.
  if (::AllyOutFIt* outfit = AllyOutFIt.Get()) outfit->SetInfo();
  if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetSpeed(kWalkSpeed);
  // Only the armed type is given a state here. A Moving ally is sent to Move by its first tick
  // that reaches the handlers, and a Stay ally may remain Idle.
  if (aiType_ == AIType::Shooting) ChangeState(AiState::Find);
}

void Ally::ResetForPool() {
  // Comes before the fields are cleared, because releasing the slot needs currentRoute_ to tell
  // the map which route is meant.
  ReleaseRouteSlot();
  StopDancing();
  StopApproaching();
  isContactAlly_ = false;
  hasSpawnedCompanions_ = false;
  isDie_ = false;
  isInteractingWithPlayer_ = false;
  isHangingOut_ = false;
  isChasing_ = false;
  idleTimer_ = 0.0f;
  target_ = nullptr;
  originSpawnPoint_ = nullptr;
  currentRoute_ = nullptr;
  behaviour_.reset();
  aiState_ = AiState::Idle;
  previousState_ = AiState::Idle;
}

void Ally::ChangeState(AiState state) {
  if (behaviour_) behaviour_->ChangeState(state);
}

bool Ally::IsAgentUsable() const {
  const engine::NavMeshAgent* agent = navAgent.Get();
  return agent && agent->enabled() && agent->isOnNavMesh();
}

void Ally::HeadFor(engine::Vector3 position) {
  // The request is dropped without a message when the agent is disabled or off the mesh; callers
  // that repeat it each tick get through once the agent is usable again.
  if (IsAgentUsable()) navAgent->SetDestination(position);
}

void Ally::BecomeStay(engine::Vector3 at) {
  aiType_ = AIType::Stay;
  stayPosition_ = at;
  currentRoute_ = nullptr;
}

engine::Transform* Ally::GetCurrentWaypoint() const {
  const Route* route = currentRoute_.Get();
  // The index may run one past the last waypoint when a walk ends: with 4 waypoints, index 4 gives
  // null, which HandleMovingAI takes as the end of the route.
  if (!route || currentPathIndex_ < 0 || currentPathIndex_ >= static_cast<int>(route->waypoints.size())) return nullptr;
  return route->waypoints[static_cast<std::size_t>(currentPathIndex_)].Get();
}

void Ally::OnTickableUpdated(float dt) {
  if (isDie_) return;
  // The local shared pointer keeps the behaviour alive until its Update returns, even if SetInfo
  // or ResetForPool replaces behaviour_ meanwhile.
  const std::shared_ptr<AllyBehaviour> stepped = behaviour_;  // a switch may rebuild it mid-step
  if (stepped) {
    stepped->Update(dt);
    // Taken right after the step, so aiState_ can lag behind a switch made later in this tick. The
    // handlers therefore read the state afresh into now.
    aiState_ = stepped->GetCurrentState();
  }
  UpdateChat(dt);
  const ::Player* player = GameController::Avatar();
  if (!player) return;
  // Has to be set before the handlers run, since IsPlayerBusy reads it.
  isPlayerNearby_ =
      engine::Vector3::Distance(transform()->position(), player->transform()->position()) < kNearbyDistance;
  UpdateNameLabel();
  const AiState now = behaviour_ ? behaviour_->GetCurrentState() : AiState::Idle;
  if (isInteractingWithPlayer_) {
    // Holds the ally in Idle for the whole talk, even if something else switched it;
    // RestorePreviousState clears the flag that causes this.
    if (now != AiState::Idle) ChangeState(AiState::Idle);
    return;
  }
  // The HangOut state steers the ally by itself, so no handler may interfere. Hanging out in some
  // other state, such as Attack, still gets the checks below.
  if (isHangingOut_ && now == AiState::HangOut) return;
  if (IsTownBusyWithAJob()) {
    // A target other than the player is kept, so fights between townsfolk go on during a job.
    if (target_.Get() == player->transform()) target_ = nullptr;
    return;
  }
  if (aiType_ == AIType::Shooting && target_) {
    HandleShootingAI();
    return;
  }
  if (isHangingOut_) return;
  if (aiType_ == AIType::Moving) {
    // The listed states finish by themselves. From others, such as Idle after a talk or after
    // hanging out, a Moving ally is put back on its walk here.
    if (now != AiState::Move && now != AiState::Attack && now != AiState::Die && now != AiState::Flee &&
        now != AiState::Find)
      ChangeState(AiState::Move);
    HandleMovingAI();
  } else if (aiType_ == AIType::Stay) {
    HandleStayAI(dt, aiState_);
  }
}

void Ally::UpdateChat(float dt) {
  chatTimer_ -= dt;
  if (chatTimer_ > 0.0f) return;
  DisplayRandomChat();
  chatTimer_ = engine::Random::Range(kNextChatMin, kNextChatMax);
}

void Ally::DisplayRandomChat() {
  const GameManager* game = GameManager::Instance();
  const RawChatDataData* chats = game ? game->RawChatData.Get() : nullptr;
  const RawChatData* row = chats ? chats->GetRandom() : nullptr;
  if (!row) return;
  if (engine::Text* line = textBoxChat.Get()) line->text = row->ChatContent;
  engine::GameObject* bubble = chatBubble.Get();
  if (!bubble) return;
  bubble->SetActive(true);
  // The bubble's handle is captured by value and checked again when the call runs, since the
  // bubble may be gone 3 seconds later.
  engine::Tweens::DelayedCall(kChatShown, [bubble = chatBubble] {
    if (engine::GameObject* shown = bubble.Get()) shown->SetActive(false);
  })->SetTarget(this);
}

void Ally::UpdateNameLabel() {
  engine::Text* name = textName.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (!name || !camera) return;
  const float d = engine::Vector3::Distance(transform()->position(), camera->transform()->position());
  // The near bound is included and the far one is not: with the defaults the label shows at 0.05 m
  // and at 4.9 m, but not at 5 m.
  const bool shown = hideNameDistance <= d && d < showNameDistance;
  // The label is switched only when its visibility changes, not on every tick.
  if (name->gameObject()->activeSelf() != shown) name->gameObject()->SetActive(shown);
}

bool Ally::IsTownBusyWithAJob() {
  if (const PoliceMissionManager* police = PoliceMissionManager::Instance(); police && police->IsPoliceMissionActive())
    return true;
  const GameController* game = GameController::Instance();
  const JobManager* jobs = game ? game->jobManager.Get() : nullptr;
  return jobs && jobs->currentJob == JobType::Dancer;
}

void Ally::HandleShootingAI() {
  engine::Transform* target = target_.Get();
  const IDamageable* damageable = target ? target->gameObject()->GetComponent<IDamageable>() : nullptr;
  const ::Player* player = target ? target->gameObject()->GetComponent<::Player>() : nullptr;
  // Only a living ally or a living player keeps the fight going. A target of another kind, or one
  // that is gone, sends the ally back to Find.
  const bool alive =
      (damageable && dynamic_cast<const Ally*>(damageable) && !damageable->IsDead()) || (player && !player->isDie);
  if (!alive) {
    ChangeState(AiState::Find);
    return;
  }
  // Only an ally in Move is switched, so a running Attack is not asked for again; exactly 5 m
  // already counts as close enough.
  if (behaviour_ && behaviour_->GetCurrentState() == AiState::Move &&
      engine::Vector3::Distance(transform()->position(), target->position()) <= kAttackDistance)
    ChangeState(AiState::Attack);
}

void Ally::HandleMovingAI() {
  if (!IsAgentUsable()) return;
  const Route* route = currentRoute_.Get();
  if (route && route->HasWaypoints()) {
    engine::NavMeshAgent& agent = *navAgent;
    // While a path is still being computed the remaining distance says nothing about arrival, so
    // pathPending is tested first.
    if (agent.pathPending() || agent.remainingDistance() >= kArrivedDistance) return;
    // Moves on before looking up the waypoint. On a route of 4, reaching index 3 makes it 4, the
    // lookup gives null, and control falls through to choosing a new route.
    ++currentPathIndex_;
    if (engine::Transform* next = GetCurrentWaypoint()) {
      agent.SetDestination(next->position());
      if (PlayerAnimator* animator = Animator.Get()) animator->Moving(true);
      if (behaviour_ && behaviour_->GetCurrentState() != AiState::Move) ChangeState(AiState::Move);
      return;
    }
  }
  SwitchToNearestRoute();
}

void Ally::SwitchToNearestRoute() {
  if (aiType_ != AIType::Moving || !currentRoute_) return;
  MapController* map = MapController::Instance();
  if (!map) return;
  // Released before the search and while currentRoute_ still names the old route; the freed slot
  // also lets the map count that route as available again.
  ReleaseRouteSlot();
  if (Route* next = map->FindNearestRoute(transform()->position())) map->AssignRouteToBot(*this, next);
  else BecomeStay(transform()->position());
}

void Ally::ReleaseRouteSlot() {
  // The flag makes a second call harmless, so death and the return to the pool can both release
  // without freeing a slot twice.
  if (!holdsRouteSlot_) return;
  holdsRouteSlot_ = false;
  if (MapController* map = MapController::Instance()) map->ReleaseRoute(currentRoute_.Get());
}

bool Ally::IsPlayerBusy(const ::Player& player) const {
  // A player farther than kNearbyDistance counts as busy too, so walking away resets the wait just
  // as moving does.
  return !isPlayerNearby_ || player.isMoving || player.isJumping || player.isShooting;
}

void Ally::HandleStayAI(float dt, AiState stateBeforeHandlers) {
  if (!navAgent || !navAgent->enabled()) return;
  if (!hasSpawnedCompanions_) {
    // Set before the rolls, so they happen once whatever the outcome. With room for two and a pool
    // that delivers, the chances are 50 % for none, 0.5 × 0.75 = 37.5 % for one and 0.5 × 0.25 =
    // 12.5 % for two.
    hasSpawnedCompanions_ = true;
    if (engine::Random::Value() < kFirstCompanionChance && spawnedCompanionsCount_ < maxCompanions) {
      SpawnCompanion();
      if (engine::Random::Value() < kSecondCompanionChance && spawnedCompanionsCount_ < maxCompanions) SpawnCompanion();
    }
  }
  const ::Player* player = GameController::Avatar();
  const AiState now = behaviour_ ? behaviour_->GetCurrentState() : AiState::Idle;
  if (!player) return;
  if (IsPlayerBusy(*player)) {
    // The wait has to be unbroken: one busy tick after 14 seconds starts it again from zero.
    idleTimer_ = 0.0f;
    // An approach already under way is not called off here, nor is a fight or a flight; other
    // states end and the ally heads home.
    if (now != AiState::Attack && now != AiState::MoveToPlayer && now != AiState::MoveToPlayerDance &&
        now != AiState::Flee) {
      ChangeState(AiState::Idle);
      HeadFor(stayPosition_);
    }
  } else if (now != AiState::Attack && now != AiState::Die && now != AiState::Flee) {
    ApproachPlayerOnThreshold(dt, *player);
  }
  if (stateBeforeHandlers == AiState::Idle || stateBeforeHandlers == AiState::Move) HeadFor(stayPosition_);
}

void Ally::ApproachPlayerOnThreshold(float dt, const ::Player& player) {
  idleTimer_ += dt;
  for (float threshold : Thresholds) {
    // True only in the tick that crosses the threshold. With a step of 0.1, going from 2.95 to
    // 3.05 crosses 3.0, while the next step to 3.15 does not, so each threshold acts once per
    // wait.
    if (idleTimer_ < threshold || idleTimer_ - dt >= threshold) continue;
    std::vector<engine::Handle<Ally>>& dancing = DancingAllies();
    std::vector<engine::Handle<Ally>>& approaching = ApproachingAllies();
    // Vanished allies are removed before counting, or they would use up the places of living ones.
    std::erase_if(dancing, [](const engine::Handle<Ally>& a) { return !a; });
    std::erase_if(approaching, [](const engine::Handle<Ally>& a) { return !a; });
    // The limit covers both lists together, so two dancers and one chatter fill it. An ally turned
    // away is not tried again until its next threshold, for example at 15 seconds after missing 3.
    if (static_cast<int>(dancing.size() + approaching.size()) >= MAX_INTERACTING_ALLIES || IsInteractingListed() ||
        isHangingOut_)
      return;
    // Without an animator the pose counts as Run, which leads to a chat. Poses other than Run and
    // HoldGun are answered with a dance.
    const AnimationType pose = player.playerAnimator ? player.playerAnimator->currentAnimation : AnimationType::Run;
    if (pose != AnimationType::Run && pose != AnimationType::HoldGun) {
      ChangeState(AiState::MoveToPlayerDance);
      dancing.emplace_back(this);
    } else {
      ChangeState(AiState::MoveToPlayer);
      approaching.emplace_back(this);
    }
    return;
  }
}

bool Ally::IsInteractingListed() const {
  return Contains(DancingAllies(), this) || Contains(ApproachingAllies(), this);
}

void Ally::SpawnCompanion() {
  if (spawnedCompanionsCount_ >= maxCompanions) return;
  MapController* map = MapController::Instance();
  const GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  if (!pool) return;
  const engine::Vector3 around = engine::Random::InsideUnitSphere() * kCompanionRadius;
  // The height of the random offset is dropped, so the companion starts level with this ally
  // before the mesh lookup; if no mesh is near, that raw point is used.
  engine::Vector3 point = transform()->position() + Flat(around);
  point = OnMesh(point, kCompanionRadius).value_or(point);
  Ally* companion = pool->InstantiateAlly(aiType_, point);
  if (!companion) return;
  companion->stayPosition_ = point;
  companion->aiType_ = AIType::Stay;
  // Keeps a companion from rolling for companions of its own, which would let one ally start a
  // growing chain.
  companion->hasSpawnedCompanions_ = true;
  if (map) map->AddActiveAlly(companion);
  ++spawnedCompanionsCount_;
  // Comes last, so the set-up already sees the Stay type written above.
  companion->SetInfo();
}

void Ally::StopDancing() { Remove(DancingAllies(), this); }
void Ally::StopApproaching() { Remove(ApproachingAllies(), this); }

AiState Ally::RestingStateFor(AiState state) const {
  switch (state) {
    case AiState::Attack:
    case AiState::Flee:
    case AiState::Find:
    // Returning to one of these would restart a fight or a flight that is over, so the ally's type
    // decides instead: walk for Moving, Idle for the rest.
    case AiState::Die: return aiType_ == AIType::Moving ? AiState::Move : AiState::Idle;
    default: return state;
  }
}

void Ally::TakeDamage(int damage, engine::Transform* attacker) {
  if (isDie_) return;
  AllyHealth* health = Allyhealth.Get();
  if (health) health->SetCurrentHealth(health->CurrentHealth() - damage);
  // An ally without a health component dies from its first hit.
  if (!health || health->CurrentHealth() <= 0) Die();
  else OnHit(attacker);
}

void Ally::OnHit(engine::Transform* attacker) {
  if (isDie_ || aiType_ == AIType::Shooting) return;
  const ::Player* player = GameController::Avatar();
  const UIManager* screens = UIManager::Instance();
  if (screens && screens->IsAnyPopupOpen() && player && attacker == player->transform()) return;
  // The target has to be set before the switch, because entering Attack looks for it at once.
  target_ = attacker;
  // Read before the switch below, or it would describe the reaction instead of what the hit
  // interrupted. A further hit during a fight maps Attack to the resting state.
  if (behaviour_) previousState_ = RestingStateFor(behaviour_->GetCurrentState());
  if (engine::Random::Value() < kFightBackChance) {
    isChasing_ = true;
    // Each hit that is answered with a fight sets the chase limit back to the full 5 seconds.
    chaseTimer_ = kChaseSeconds;
    ChangeState(AiState::Attack);
  } else {
    ChangeState(AiState::Flee);
  }
}

void Ally::Die() {
  if (isDie_) return;
  // Set before anything else is called, so that a nested Die or TakeDamage returns at once.
  isDie_ = true;
  deathPosition_ = transform()->position();
  isHangingOut_ = false;
  if (GameController* game = GameController::Instance()) game->RemoveHangingOutAlly(this);
  ChangeState(AiState::Die);
  // Written directly because the tick returns early for a dead ally and would not copy the state
  // again.
  aiState_ = AiState::Die;
  if (aiType_ == AIType::Moving) ReleaseRouteSlot();
  StopDancing();
  StopApproaching();
}

void Ally::OnClicked() {
  if (isDie_) return;
  isInteractingWithPlayer_ = true;
  // Saved before the switch to Idle, for RestorePreviousState to go back to.
  if (behaviour_) previousState_ = RestingStateFor(behaviour_->GetCurrentState());
  ChangeState(AiState::Idle);
  if (IsAgentUsable()) navAgent->SetIsStopped(true);
  if (PlayerAnimator* animator = Animator.Get()) animator->Moving(false);
  StopDancing();
  StopApproaching();
  if (GameController* game = GameController::Instance()) game->SetSelectedAlly(this);
  CameraController* rig = CameraController::Instance();
  if (!rig) return;
  rig->SetOriginalCameraPos();
  rig->TurnToFaceCamera(*transform());
  rig->ZoomOnTarget(transform(), kTalkCameraPosition);
}

void Ally::RestorePreviousState() {
  if (isDie_) return;
  // Cleared before the switch, or the next tick would force the ally back to Idle.
  isInteractingWithPlayer_ = false;
  if (IsAgentUsable()) navAgent->SetIsStopped(false);
  const AiState back = RestingStateFor(previousState_);
  const AiState now = behaviour_ ? behaviour_->GetCurrentState() : AiState::Idle;
  // If the state to return to is the current one, the type decides: a Moving ally tapped while
  // Idle would otherwise stay Idle, and goes to Move instead.
  ChangeState(back == now ? (aiType_ == AIType::Moving ? AiState::Move : AiState::Idle) : back);
}

void Ally::StartHangingOut() {
  if (isDie_) return;
  isHangingOut_ = true;
  ChangeState(AiState::HangOut);
}

void Ally::StopHangingOut() {
  isHangingOut_ = false;
  // Idle is only a stopover for a Moving ally, whose next handled tick sends it on to Move.
  ChangeState(AiState::Idle);
}
