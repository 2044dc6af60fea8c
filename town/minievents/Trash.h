#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

// A litter pile of the mini events; remembers the template it was taken from, so it goes back to that pool.
class Trash : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Trash, "Trash")

 public:
  engine::Handle<Trash> prefabReference;
};
