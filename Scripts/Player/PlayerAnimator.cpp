/*
 * Turns a character's state into animation parameters: flags for lasting states such as moving,
 * and triggers for single moments such as dying. The chosen animation type is kept in
 * currentAnimation and written as a number to the blend trees. SetAnimation changes this animator
 * directly, while SwitchAnimation raises an event that reaches whichever animators are subscribed,
 * through OnSelectAnimation.
 */
#include "Scripts/Player/PlayerAnimator.h"

#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/Player/AnimatorParameters.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/EventManager/EventManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void PlayerAnimator::SetAnimation(AnimationType type) {
  currentAnimation = type;
  UpdateBlendTree();
}

void PlayerAnimator::UpdateBlendTree() {
  engine::Animator* controller = animator.Get();
  if (!controller) return;
  // The enum's numeric value is the position in the blend tree, so reordering AnimationType would
  // change the poses.
  const float blend = static_cast<float>(currentAnimation);
  controller->SetFloat(AnimatorParameters::BLEND_MOVE, blend);
  // Both trees are set, so the new type shows whether the character is walking or standing.
  controller->SetFloat(AnimatorParameters::BLEND_IDLE, blend);
}

void PlayerAnimator::Moving(bool isMoving) {
  engine::Animator* controller = animator.Get();
  if (!controller) return;
  controller->SetBool(AnimatorParameters::IS_MOVING, isMoving);
  controller->SetFloat(isMoving ? AnimatorParameters::BLEND_MOVE : AnimatorParameters::BLEND_IDLE,
                       static_cast<float>(currentAnimation));
}

void PlayerAnimator::Jumping(bool isJumping) {
  if (engine::Animator* controller = animator.Get()) controller->SetBool(AnimatorParameters::IS_JUMPING, isJumping);
}

void PlayerAnimator::SetIdle() {
  if (engine::Animator* controller = animator.Get()) controller->SetTrigger(AnimatorParameters::IDLE);
}

void PlayerAnimator::Die() {
  if (engine::Animator* controller = animator.Get()) controller->SetTrigger(AnimatorParameters::DIE);
}

// Guns call this on townsfolk too, some of whom have no controller.
void PlayerAnimator::Reload() {
  if (engine::Animator* controller = animator.Get()) controller->SetTrigger(AnimatorParameters::RELOAD);
}

void PlayerAnimator::ClimpingUp(bool isClimpingUp, float speed) {
  engine::Animator* controller = animator.Get();
  if (!controller) return;
  controller->SetBool(AnimatorParameters::IS_CLIMPING_UP, isClimpingUp);
  // The speed belongs to the whole controller and outlasts the climb. A climb ended with speed 0
  // would leave the following poses frozen too, so the last call has to pass the speed to go on
  // with.
  controller->speed = speed;
}

void PlayerAnimator::ClimpingDown(bool isClimpingDown, float speed) {
  engine::Animator* controller = animator.Get();
  if (!controller) return;
  controller->SetBool(AnimatorParameters::IS_CLIMPING_DOWN, isClimpingDown);
  controller->speed = speed;
}

void PlayerAnimator::SwitchAnimation(AnimationType type) {
  SelectAnimationEvent e;
  e.AnimationType = type;
  EventManager::Instance().Raise(e);
}

void PlayerAnimator::OnAnimationButtonClicked(AnimationType type) { SwitchAnimation(type); }

void PlayerAnimator::OnSelectAnimation(const SelectAnimationEvent& e) {
  // The type is kept even without a controller, ready for a later update.
  currentAnimation = e.AnimationType;
  UpdateBlendTree();
}

float PlayerAnimator::Speed() const {
  const engine::Animator* controller = animator.Get();
  return controller ? controller->speed : 1.0f;
}

void PlayerAnimator::SetSpeed(float speed) {
  if (engine::Animator* controller = animator.Get()) controller->speed = speed;
}
