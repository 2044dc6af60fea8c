#pragma once

#include <string>

// The names of the avatar's and the townsfolk's animation parameters, made
// once for every character to share.
class AnimatorParameters {
 public:
  static inline const std::string IS_MOVING = "IsMoving";
  static inline const std::string IS_JUMPING = "IsJumping";
  static inline const std::string IS_CLIMPING_UP = "IsClimpingUp";
  static inline const std::string IS_CLIMPING_DOWN = "IsClimpingDown";
  static inline const std::string IDLE = "Idle";
  static inline const std::string DIE = "Die";
  static constexpr const char* RELOAD = "IsReload";
  static constexpr const char* BLEND_MOVE = "BlendMove";
  static constexpr const char* BLEND_IDLE = "BlendIdle";
};
