#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its click listeners when clicked while interactable (and not inside a
// canvas group that refuses interaction).
class Button : public Behaviour, public IPointerClickHandler {
  ENGINE_BEHAVIOUR(Button, "Engine.UI.Button")

 public:
  UiEvent<> onClick;
  bool interactable = true;

  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& pointer) override;
};

}  // namespace engine
