#pragma once

#include "engine/object/Behaviour.h"

// Loads the next scene once everything in this one has started.
class NextSceneLoader : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NextSceneLoader, "NextSceneLoader")

 public:
  int sceneIndex = 1;

 protected:
  void Start() override;
};
