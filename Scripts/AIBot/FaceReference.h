#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Marks a pooled face accessory worn by a townsperson with the template it was made from,
// so it goes back to that template's pool.
class FaceReference : public engine::Component {
  ENGINE_COMPONENT(FaceReference, "FaceReference")

 public:
  engine::Handle<engine::GameObject> PrefabReference;
};
