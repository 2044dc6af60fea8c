#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <map>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPlacement.h"

namespace engine {

namespace {
struct Hit {
  Graphic* graphic;
  int sortingOrder;
};

// The canvas of a graphic that takes a pointer at position; null when it does not take it.
const Canvas* CanvasTaking(const Graphic& graphic, Vector2 position) {
  if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || !graphic.gameObject()->activeInHierarchy())
    return nullptr;
  const RectTransform* rect = graphic.rectTransform();
  if (!rect) return nullptr;
  const ScreenPlacement placed = ScreenPlacement::Of(*rect);
  const Canvas* canvas = placed.nearest;
  if (!canvas || !canvas->isActiveAndEnabled() || placed.inWorld) return nullptr;
  if (!placed.rect.Contains(position) || !CanvasGroup::AllowsRaycasts(*graphic.gameObject())) return nullptr;
  return canvas;
}

// The root's index, then the sibling indices down to the transform.
std::vector<int> DrawPath(const Transform& transform, const std::map<const Transform*, int>& roots) {
  std::vector<int> path;
  const Transform* t = &transform;
  for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  const auto root = roots.find(t);
  path.push_back(root == roots.end() ? 0 : root->second);
  std::reverse(path.begin(), path.end());
  return path;
}

// Draw order by the whole paths, the roots numbered among those not being destroyed and
// one being destroyed counted as the first: for a widget moved under such a root.
bool DrawnAfterByPath(const World& world, const Transform& a, const Transform& b) {
  std::map<const Transform*, int> roots;
  int index = 0;
  for (const GameObject* root : world.Roots()) roots[root->transform()] = index++;
  const std::vector<int> pathA = DrawPath(a, roots);
  const std::vector<int> pathB = DrawPath(b, roots);
  return std::lexicographical_compare(pathB.begin(), pathB.end(), pathA.begin(), pathA.end());
}

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent()) ++depth;
  return depth;
}

// a is drawn after b: a parent before its children, children in sibling order, roots in
// creation order.
bool DrawnAfter(const World& world, const Transform& a, const Transform& b) {
  const Transform* x = &a;
  const Transform* y = &b;
  const int depthA = Depth(x);
  const int depthB = Depth(y);
  for (int depth = depthA; depth > depthB; --depth) x = x->parent();
  for (int depth = depthB; depth > depthA; --depth) y = y->parent();
  if (x == y) return depthA > depthB;  // one holds the other
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  if (x->parent()) return x->GetSiblingIndex() > y->GetSiblingIndex();
  if (x->gameObject()->IsPendingDestroy() || y->gameObject()->IsPendingDestroy()) return DrawnAfterByPath(world, a, b);
  return x->GetSiblingIndex() > y->GetSiblingIndex();
}

// The higher canvas wins, then the graphic drawn last.
bool Above(const World& world, const Hit& a, const Hit& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return DrawnAfter(world, *a.graphic->transform(), *b.graphic->transform());
}

template <typename Fn>
void ForEachHit(const World& world, Vector2 position, Fn&& fn) {
  const ScreenPlacement::Pass pass;
  world.ForEachLiveOf<Graphic>([&fn, position](Graphic& graphic) {
    if (const Canvas* canvas = CanvasTaking(graphic, position)) fn(Hit{&graphic, canvas->sortingOrder});
  });
}
}  // namespace

std::vector<Graphic*> UiRaycaster::HitsAt(const World& world, Vector2 position) {
  std::vector<Hit> hits;
  ForEachHit(world, position, [&hits](const Hit& hit) { hits.push_back(hit); });
  std::stable_sort(hits.begin(), hits.end(), [&world](const Hit& a, const Hit& b) { return Above(world, a, b); });
  std::vector<Graphic*> result;
  for (const Hit& hit : hits) result.push_back(hit.graphic);
  return result;
}

GameObject* UiRaycaster::TopmostAt(const World& world, Vector2 position) {
  Graphic* topmost = nullptr;
  int topmostOrder = 0;
  ForEachHit(world, position, [&](const Hit& hit) {
    if (!topmost || Above(world, hit, {topmost, topmostOrder})) {
      topmost = hit.graphic;
      topmostOrder = hit.sortingOrder;
    }
  });
  return topmost ? topmost->gameObject() : nullptr;
}

}  // namespace engine
