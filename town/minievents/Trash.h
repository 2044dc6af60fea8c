#pragma once

#include "engine/object/Handle.h"
#include "town/minievents/Cleanable.h"

// A litter pile of the mini events; remembers the template it was taken from, so it goes back to that pool.
// Its model lies turned a quarter about x, so its arrow bobs along its own z.
class Trash : public Cleanable {
  ENGINE_BEHAVIOUR(Trash, "Trash")

 public:
  engine::Handle<Trash> prefabReference;

 protected:
  engine::TweenAxis ArrowAxis() const override { return engine::TweenAxis::Z; }
};
