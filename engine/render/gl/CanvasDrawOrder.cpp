#include "engine/render/gl/CanvasDrawOrder.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuery.h"

namespace engine {

namespace {
void Collect(const Transform& transform, const Canvas& canvas, std::vector<const Graphic*>& out) {
  const GameObject& object = *transform.gameObject();
  if (!object.activeInHierarchy()) return;
  if (const Canvas* own = object.GetComponent<Canvas>(); own && own != &canvas) return;
  for (const Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled() && UiQuery::IsShown(object)) out.push_back(graphic);
  for (const Transform* child : transform.children()) Collect(*child, canvas, out);
}

bool IsOutermostInWorld(const Canvas& canvas) {
  const Transform* parent = canvas.transform()->parent();
  return canvas.renderMode == Canvas::RenderMode::WorldSpace && !(parent && parent->GetComponentInParent<Canvas>());
}
}  // namespace

std::vector<const Graphic*> CanvasDrawOrder::Under(const Canvas& canvas) {
  std::vector<const Graphic*> graphics;
  Collect(*canvas.transform(), canvas, graphics);
  return graphics;
}

std::vector<const Graphic*> CanvasDrawOrder::Of(const World& world) {
  std::vector<Canvas*> canvases = world.FindAll<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isActiveAndEnabled() || canvas->IsWorldSpace(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<const Graphic*> graphics;
  for (const Canvas* canvas : canvases) Collect(*canvas->transform(), *canvas, graphics);
  return graphics;
}

std::vector<const Canvas*> CanvasDrawOrder::InWorld(const World& world) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : world.FindAll<Canvas>())
    if (canvas->isActiveAndEnabled() && IsOutermostInWorld(*canvas)) canvases.push_back(canvas);
  return canvases;
}

}  // namespace engine
