#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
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

float Canvas::ScaleAt(const Transform& t) {
  const Canvas* outermost = nullptr;
  for (const Transform* at = &t; at; at = at->parent())
    if (const auto* canvas = at->gameObject()->GetComponent<Canvas>()) outermost = canvas;
  if (!outermost || outermost->referenceHeight <= 0.0f || outermost->renderMode != RenderMode::ScreenSpace) return 1.0f;
  return static_cast<float>(Screen::Current().height()) / outermost->referenceHeight;
}

}  // namespace engine
