#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on / off switch: a click flips it while interactable; its check mark
// graphic is enabled while it is on.
class Toggle : public Behaviour, public IPointerClickHandler {
  ENGINE_BEHAVIOUR(Toggle, "Engine.UI.Toggle")

 public:
  UiEvent<bool> onValueChanged;
  bool interactable = true;
  Handle<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& pointer) override;

 private:
  bool isOn_ = false;
};

}  // namespace engine
