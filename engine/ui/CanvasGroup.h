#pragma once

#include "engine/object/Component.h"

namespace engine {

class GameObject;

// Fades a widget and everything below it, and can make the whole group let
// pointers through or refuse interaction.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup, "Engine.CanvasGroup")

 public:
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;

  // Product of the alphas of every group at or above object.
  static float EffectiveAlpha(const GameObject& object);
  // No group at or above object lets pointers through.
  static bool AllowsRaycasts(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
