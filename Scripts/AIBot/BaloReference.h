#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Marks a pooled backpack worn by a townsperson with the template it was made from,
// so it goes back to that template's pool.
class BaloReference : public engine::Component {
  ENGINE_COMPONENT(BaloReference, "BaloReference")

 public:
  engine::Handle<engine::GameObject> PrefabReference;
};
