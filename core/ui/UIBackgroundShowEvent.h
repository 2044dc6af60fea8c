/*
 * Carries a screen animation and whether its change is instant, and writes both to the trace with
 * the animation reduced to its object's name.
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/ScreenAnimation.h"

namespace ZorvGame::UI {

class UIBackgroundShowEvent final : public Core::Runtime::EventManager::GameEvent {
 public:
  engine::Handle<engine::ScreenAnimation> uiElement;
  bool instantAction = false;

  void WriteFields(engine::Trace::Fields& fields) const override {
    // An empty handle is written as null, so the field is still present.
    fields["uiElement"] = uiElement.Get() ? nlohmann::ordered_json(uiElement->gameObject()->Name()) : nullptr;
    fields["instantAction"] = instantAction;
  }
};

}  // namespace ZorvGame::UI
