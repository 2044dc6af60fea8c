#pragma once

#include "Scripts/Data/Enums/AnimationType.h"
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

class Player;
class SelectAnimationEvent;

// The animation parameters of a human character: the avatar's, and every
// townsperson's, who call it directly. The animation type picks the pose of
// the idle and move blend trees. Without an animation controller it does nothing.
class PlayerAnimator : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerAnimator, "PlayerAnimator")

 public:
  engine::Handle<::Player> player;
  engine::Handle<engine::Animator> animator;
  AnimationType currentAnimation = AnimationType::Run;

  void SetAnimation(AnimationType type);
  void UpdateBlendTree();
  void Moving(bool isMoving);
  void Jumping(bool isJumping);
  void SetIdle();
  void Die();
  void Reload();
  // Climbing poses; speed is the playback speed, 0 holding the pose on the ladder.
  void ClimpingUp(bool isClimpingUp, float speed);
  void ClimpingDown(bool isClimpingDown, float speed);

  // Asks the avatar's animator, through the bus, to take this type.
  void SwitchAnimation(AnimationType type);
  void OnAnimationButtonClicked(AnimationType type);
  void OnSelectAnimation(const SelectAnimationEvent& e);

  // The playback speed; 1 without a controller.
  float Speed() const;
  void SetSpeed(float speed);
};
