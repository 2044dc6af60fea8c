#include "engine/render/gl/CanvasDrawOrder.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenAnimation.h"
#include "engine/ui/UiQuery.h"

namespace engine {

namespace {
// A group faded to nothing or a screen not shown hides everything under it. Deciding that on the way down,
// once an object, keeps the walk linear where asking each graphic would climb to the root again.
bool HidesItsTree(const GameObject& object) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->alpha <= 0.0f) return true;
  const auto* panel = object.GetComponent<ScreenAnimation>();
  return panel && !panel->isVisible();
}

void Collect(const Transform& transform, const Canvas& canvas, std::vector<const Graphic*>& out) {
  const GameObject& object = *transform.gameObject();
  if (!object.activeInHierarchy() || object.IsPendingDestroy() || HidesItsTree(object)) return;
  if (const Canvas* own = object.GetComponent<Canvas>(); own && own != &canvas) return;
  for (const Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled()) out.push_back(graphic);
  for (const Transform* child : transform.children()) Collect(*child, canvas, out);
}

// What lies above the canvas is asked once, at its root.
void CollectShown(const Canvas& canvas, std::vector<const Graphic*>& out) {
  if (UiQuery::IsShown(*canvas.gameObject())) Collect(*canvas.transform(), canvas, out);
}

bool IsOutermostInWorld(const Canvas& canvas) {
  const Transform* parent = canvas.transform()->parent();
  return canvas.renderMode == Canvas::RenderMode::WorldSpace && !(parent && parent->GetComponentInParent<Canvas>());
}
}  // namespace

std::vector<const Graphic*> CanvasDrawOrder::Under(const Canvas& canvas) {
  std::vector<const Graphic*> graphics;
  CollectShown(canvas, graphics);
  return graphics;
}

std::vector<const Graphic*> CanvasDrawOrder::Of(const World& world) {
  std::vector<Canvas*> canvases = world.FindAll<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isActiveAndEnabled() || canvas->IsWorldSpace(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<const Graphic*> graphics;
  for (const Canvas* canvas : canvases) CollectShown(*canvas, graphics);
  return graphics;
}

std::vector<const Canvas*> CanvasDrawOrder::InWorld(const World& world) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : world.FindAll<Canvas>())
    if (canvas->isActiveAndEnabled() && IsOutermostInWorld(*canvas)) canvases.push_back(canvas);
  return canvases;
}

}  // namespace engine
