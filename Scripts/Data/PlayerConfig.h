#pragma once

#include "Scripts/Data/Enums/JumpState.h"
#include "Scripts/Data/Enums/StateMove.h"
#include "engine/math/Vector3.h"

// The avatar's movement tuning; the two states are changed by the movement at run time.
struct PlayerConfig {
  JumpState jumpState = JumpState::Single;
  StateMove stateMove = StateMove::Move;
  engine::Vector3 scale = engine::Vector3::One();
  float speed = 0.0f;
  float upSpeed = 0.0f;
  float jumpForce = 0.0f;
  float climbSpeed = 0.0f;
  float stepHeight = 0.0f;
  float stepSmooth = 0.0f;
};
