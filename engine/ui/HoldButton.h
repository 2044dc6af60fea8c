#pragma once

#include <set>

#include "engine/object/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button held down rather than clicked (rhythm lanes, car pedals). It is
// pressed from the first finger that goes down on it until the last of those
// fingers lifts, wherever that finger has slid to; turning it off while held
// lets it go at once. Each hold gives one down event and one up event.
class HoldButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_BEHAVIOUR(HoldButton, "Engine.UI.HoldButton")

 public:
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  bool isPressed() const { return !fingers_.empty(); }

  void OnPointerDown(PointerEventData& pointer) override;
  void OnPointerUp(PointerEventData& pointer) override;
  void OnDisable() override;

 private:
  std::set<int> fingers_;  // the pointers holding it
};

}  // namespace engine
