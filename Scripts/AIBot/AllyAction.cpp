/*
 * Gives an ally's state actions their shared steps for the agent, animation, gun and facing, plus
 * the choice of target and of the state that follows. The steps tolerate a missing part or an
 * unusable agent by doing nothing, so actions can call them unchecked.
 */
#include "Scripts/AIBot/AllyAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/FSM/FSM.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"

void AllyAction::HaltAgent() {
  if (!controller.IsAgentUsable()) return;
  controller.navAgent->SetIsStopped(true);
  controller.navAgent->ResetPath();
}

void AllyAction::ResumeAgent() {
  if (controller.IsAgentUsable()) controller.navAgent->SetIsStopped(false);
}

void AllyAction::AnimateMoving(bool moving) {
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->Moving(moving);
}

void AllyAction::ArmGun(bool armed) {
  if (AllyGun* gun = controller.gun.Get()) gun->ActivateGunForCombat(armed);
}

void AllyAction::FaceToward(engine::Vector3 position) {
  engine::Transform& self = *controller.transform();
  engine::Vector3 toward = position - self.position();
  // Height is ignored so the ally does not tilt. A target straight above leaves a zero vector,
  // which has no direction, and the rotation is kept.
  toward.y = 0.0f;
  if (toward.SqrMagnitude() > 0.0f) self.SetRotation(engine::Quaternion::LookRotation(toward.Normalized()));
}

AiState AllyAction::ReturnState() const {
  // The previous state was reduced to a resting one when OnHit stored it, so a fight does not lead
  // back into itself.
  return controller.GetAIType() == AIType::Shooting ? AiState::Find : controller.GetPreviousState();
}

engine::Transform* AllyAction::GetValidTarget() const {
  engine::Transform* target = controller.GetTarget();
  return Ally::IsValidTarget(target) ? target : nullptr;
}

bool AllyAction::IsStill(const Player& player) { return !player.isMoving && !player.isJumping && !player.isShooting; }

std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> AllyAction::MachineAlive() const {
  // The weak pointer does not keep the machine alive; it can be had because the behaviour owns the
  // machine through a shared pointer.
  return GetOwner()->GetOwner().weak_from_this();
}
