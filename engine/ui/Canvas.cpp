/*
 * Answers where a canvas is drawn and at what scale by asking ScreenPlacement, and requests the
 * pointer system on waking if an engine exists.
 */
#include "engine/ui/Canvas.h"

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/ScreenPlacement.h"

namespace engine {

void Canvas::Awake() {
  if (Engine::Exists()) Engine::Current().System<PointerSystem>();
}

bool Canvas::IsWorldSpace() const { return ScreenPlacement::Of(*transform()).inWorld; }

float Canvas::ScaleAt(const Transform& t) { return ScreenPlacement::Of(t).scale; }

}  // namespace engine
