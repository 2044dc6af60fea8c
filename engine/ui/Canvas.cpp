#include "engine/ui/Canvas.h"

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerSystem.h"

namespace engine {

void Canvas::Awake() {
  if (Engine::Exists()) Engine::Current().System<PointerSystem>();
}

bool Canvas::IsWorldSpace() const {
  for (const Transform* t = transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject()->GetComponent<Canvas>();
        canvas && canvas->renderMode == RenderMode::WorldSpace)
      return true;
  return false;
}

}  // namespace engine
