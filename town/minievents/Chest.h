#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

// A treasure chest of the mini events; remembers the template it was taken from, so it goes back to that pool.
class Chest : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Chest, "Chest")

 public:
  engine::Handle<Chest> prefabReference;
};
