#include "engine/ui/Canvas.h"

#include "engine/loop/Engine.h"
#include "engine/ui/PointerSystem.h"

namespace engine {

void Canvas::Awake() {
  if (Engine::Exists()) Engine::Current().System<PointerSystem>();
}

}  // namespace engine
