#pragma once

#include "engine/object/Behaviour.h"

// Loads the next scene once everything in this one has started, and starts
// the adverts as it goes: the first app-open advert before, the in-game
// adverts (the banner shown) once the load is asked for.
class NextSceneLoader : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NextSceneLoader, "NextSceneLoader")

 public:
  int sceneIndex = 1;

 protected:
  void Start() override;
};
