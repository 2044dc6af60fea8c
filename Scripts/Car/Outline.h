#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// The highlight round a car while the avatar stands in its zone: a child
// shell shown while this component is enabled.
class Outline : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Outline, "Outline")

 public:
  engine::Handle<engine::GameObject> shell;  // set by the scene

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool shown) {
    if (engine::GameObject* object = shell.Get()) object->SetActive(shown);
  }
};
