#pragma once

#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/Handle.h"

// A thief of the police job; remembers the template it was taken from, so it goes back to that pool.
class Thief : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Thief, "Thief")

 public:
  engine::Handle<Thief> prefabReference;
};
