#pragma once

#include "Scripts/AIBot/AIType.h"
#include "Scripts/AIBot/AiState.h"

class PlayerAnimator;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// An armed townsperson, as its gun sees it: what it is doing, how it moves and
// whom it aims at.
class IGunWielder {
 public:
  virtual ~IGunWielder() = default;

  virtual AIType GetAIType() const = 0;
  virtual AiState GetAiState() const = 0;
  virtual PlayerAnimator* GetAnimator() const = 0;
  virtual engine::GameObject* GetGameObject() const = 0;
  virtual engine::Transform* GetTransform() const = 0;
  // The transform to aim at; null without a target.
  virtual engine::Transform* GetTarget() const = 0;
};
