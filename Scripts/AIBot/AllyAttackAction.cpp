/*
 * Fights the ally's target: each step first checks whether the fight may go on, then shoots from
 * within range or runs after the target. Leaving goes through the behaviour, to Find for an armed
 * ally and to its earlier state for others, or to Flee after a reaction roll. The target and the
 * chase timer live on the ally, where OnHit sets them before this state is entered.
 */
#include "Scripts/AIBot/AllyAttackAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"

namespace {
// Seconds between two reaction rolls while fighting another ally.
constexpr float kReactionSeconds = 1.0f;
constexpr float kRunOffChance = 0.6f;
// Metres per second below which a target counts as standing.
constexpr float kStandingSpeed = 1e-5f;
// A target whose walk points back at the attacker this much (cosine) comes at it.
constexpr float kComingBackCosine = -0.5f;

Ally* AllyOn(const engine::Transform& target) { return target.gameObject()->GetComponent<Ally>(); }
}  // namespace

void AllyAttackAction::OnEnter() {
  AllyAction::OnEnter();
  if (controller.IsDead()) return;
  if (!controller.GetTarget())
    engine::Log::WarningF("AllyAttackAction: {0} has no target to fight; it goes back to {1}",
                          controller.gameObject()->Name(), EnumName(ReturnState()));
  ArmGun(true);
}

void AllyAttackAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  if (controller.IsDead()) return;
  const UIManager* screens = UIManager::Instance();
  const ::Player* player = GameController::Avatar();
  if (screens && screens->IsAnyPopupOpen() && player && controller.GetTarget() == player->transform()) {
    // The player is forgotten as a target while a popup is open, so the ally does not resume the
    // fight when it closes.
    controller.SetTarget(nullptr);
    behaviour.ChangeState(ReturnState());
    return;
  }
  if (controller.IsInteractingWithPlayer()) {
    // During a talk the action only holds still and lowers the gun; it does not leave the state
    // itself, since the ally's own tick does that.
    HaltAgent();
    AnimateMoving(false);
    ArmGun(false);
    return;
  }
  engine::Transform* target = GetValidTarget();
  if (!target) {
    controller.SetTarget(nullptr);
    BreakOff(ReturnState());
    return;
  }
  const float d = engine::Vector3::Distance(controller.transform()->position(), target->position());
  // An armed ally gives up beyond chaseRange and searches again. The others have no outer limit
  // here and follow at any distance until the chase timer, if running, ends it.
  if (controller.GetAIType() == AIType::Shooting) {
    if (d <= attackRange) HandleCombatBehavior(dt, *target);
    else if (d <= chaseRange) StartChasing(*target);
    else BreakOff(AiState::Find);
  } else if (CheckIfTargetIsFleeing(*target) || d > attackRange) {
    StartChasing(*target);
  } else {
    HandleCombatBehavior(dt, *target);
  }
  HandleChaseTimer(dt);
}

void AllyAttackAction::HandleCombatBehavior(float dt, engine::Transform& target) {
  if (controller.IsAgentUsable()) {
    controller.navAgent->SetIsStopped(true);
    controller.navAgent->SetVelocity(engine::Vector3::Zero());
  }
  AnimateMoving(false);
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetAnimation(AnimationType::HoldGun);
  // Reaching the target ends the timed chase, so the 5 seconds given by a hit cover only the
  // approach and not the shooting.
  controller.SetChasing(false);
  FaceToward(target.position());
  if (AllyGun* gun = controller.gun.Get()) gun->Shot();
  HandleTargetReaction(dt, target);
  // Checked in the same step as the shot, so a kill ends the fight without waiting for the next
  // update.
  HandleDeadTarget(target);
}

void AllyAttackAction::StartChasing(const engine::Transform& target) {
  // Without a usable agent the ally stays put, but the chase timer still runs and can end the
  // attempt.
  if (!controller.IsAgentUsable()) return;
  controller.navAgent->SetIsStopped(false);
  controller.navAgent->SetDestination(target.position());
  AnimateMoving(true);
  ArmGun(false);
}

bool AllyAttackAction::CheckIfTargetIsFleeing(const engine::Transform& target) const {
  const Ally* ally = AllyOn(target);
  if (!ally || ally->GetAiState() != AiState::Move) return false;
  const engine::NavMeshAgent* agent = ally->navAgent.Get();
  const engine::Vector3 velocity = agent ? agent->velocity() : engine::Vector3::Zero();
  if (velocity.Magnitude() <= kStandingSpeed) return false;
  const engine::Vector3 away = (target.position() - controller.transform()->position()).Normalized();
  // The cosine of 120 degrees is -0.5, so this holds for a target walking within 60 degrees of
  // straight at this ally. One walking directly at it gives -1, one walking sideways 0.
  return engine::Vector3::Dot(velocity.Normalized(), away) < kComingBackCosine;
}

void AllyAttackAction::HandleChaseTimer(float dt) {
  // The flag is set by a hit and cleared by combat, so a later pursuit without a new hit has no
  // time limit.
  if (!controller.IsChasing()) return;
  controller.SetChaseTimer(controller.GetChaseTimer() - dt);
  if (controller.GetChaseTimer() <= 0.0f) BreakOff(ReturnState());
}

void AllyAttackAction::HandleTargetReaction(float dt, const engine::Transform& target) {
  reactionTimer_ += dt;
  if (reactionTimer_ < kReactionSeconds) return;
  Ally* shot = AllyOn(target);
  // Only fights between allies roll for a reaction; a player as the target ends here.
  if (!shot || shot->IsDead()) return;
  // It is this ally that runs off, in 60 % of the rolls. Otherwise a victim without a target is
  // told who shot it, so it can react; OnHit itself takes no health.
  if (engine::Random::Value() < kRunOffChance) behaviour.ChangeState(AiState::Flee);
  else if (!shot->GetTarget()) shot->OnHit(controller.transform());
  reactionTimer_ = 0.0f;
}

void AllyAttackAction::HandleDeadTarget(const engine::Transform& target) {
  if (const Ally* shot = AllyOn(target); shot && shot->IsDead()) BreakOff(ReturnState());
}

void AllyAttackAction::BreakOff(AiState next) {
  ArmGun(false);
  behaviour.ChangeState(next);
}

void AllyAttackAction::OnExit() {
  AllyAction::OnExit();
  // Runs on every way out, including switches made from outside such as a tap or death, so the
  // next state starts with no path, no walking animation and a lowered gun.
  HaltAgent();
  AnimateMoving(false);
  ArmGun(false);
}
