/*
 * Keeps an ally running from its target until the time is up, the target is no longer valid or no
 * flight point is found. OnEnter starts the timer and the run, OnUpdate renews the destination
 * each tick, and each way of ending the flight there leads to ReturnState.
 */
#include "Scripts/AIBot/AllyFleeAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"

void AllyFleeAction::OnEnter() {
  AllyAction::OnEnter();
  isFleeing_ = true;
  fleeTimer_ = fleeDuration;
  if (!controller.GetTarget() && !controller.IsDead())
    engine::Log::WarningF("AllyFleeAction: {0} has nobody to run from; it goes back to {1}",
                          controller.gameObject()->Name(), EnumName(ReturnState()));
  // The state is not changed here; with the flag cleared, the next OnUpdate goes to ReturnState.
  if (controller.IsDead() || !controller.IsAgentUsable()) {
    isFleeing_ = false;
    return;
  }
  AnimateMoving(true);
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetAnimation(AnimationType::Run);
  if (controller.GetAIType() == AIType::Shooting) ArmGun(false);
  ResumeAgent();
}

void AllyFleeAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  const bool running = isFleeing_ && !controller.IsDead() && controller.IsAgentUsable();
  // This returns before the timer is reduced, so an interaction pauses the flight time.
  if (running && controller.IsInteractingWithPlayer()) {
    HaltAgent();
    AnimateMoving(false);
    return;
  }
  const engine::Transform* target = running ? GetValidTarget() : nullptr;
  if (target) {
    // With 5 s and ticks of 0.5 s, the tenth tick brings the timer to 0 and ends the flight.
    fleeTimer_ -= dt;
    if (fleeTimer_ > 0.0f) {
      if (const std::optional<engine::Vector3> point = FlightPoint(*target)) {
        controller.navAgent->SetDestination(*point);
        AnimateMoving(true);
        return;
      }
    }
  }
  isFleeing_ = false;
  behaviour.ChangeState(ReturnState());
}

std::optional<engine::Vector3> AllyFleeAction::FlightPoint(const engine::Transform& from) const {
  const engine::Vector3 here = controller.transform()->position();
  // An ally at x = 3 with its attacker at x = 1 looks for mesh around x = 13.
  const engine::Vector3 away = (here - from.position()).Normalized();
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(here + away * fleeDistance, hit, fleeDistance)) return hit.position;
  // The height is dropped, so the random point may be nearer than fleeDistance: a direction of
  // (0.6, 0.8, 0) gives an offset of (6, 0, 0).
  const engine::Vector3 anyway = engine::Random::OnUnitSphere() * fleeDistance;
  if (engine::NavMesh::SamplePosition(here + engine::Vector3{anyway.x, 0.0f, anyway.z}, hit, fleeDistance))
    return hit.position;
  return std::nullopt;
}

void AllyFleeAction::OnExit() {
  AllyAction::OnExit();
  isFleeing_ = false;
  HaltAgent();
  AnimateMoving(false);
}
