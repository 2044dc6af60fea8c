#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <map>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Hit {
  Graphic* graphic;
  int sortingOrder;
  std::vector<int> drawPath;  // root index, then sibling indices down to the graphic
};

std::vector<int> DrawPath(const Transform& transform, const std::map<const Transform*, int>& roots) {
  std::vector<int> path;
  const Transform* t = &transform;
  for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  const auto root = roots.find(t);
  path.push_back(root == roots.end() ? 0 : root->second);
  std::reverse(path.begin(), path.end());
  return path;
}

bool Takes(const Graphic& graphic, Vector2 position) {
  if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || !graphic.gameObject()->activeInHierarchy())
    return false;
  const Canvas* canvas = graphic.canvas();
  const RectTransform* rect = graphic.rectTransform();
  if (!canvas || !canvas->isActiveAndEnabled() || canvas->IsWorldSpace() || !rect) return false;
  return rect->ScreenRect().Contains(position) && CanvasGroup::AllowsRaycasts(*graphic.gameObject());
}

bool Above(const Hit& a, const Hit& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return std::lexicographical_compare(b.drawPath.begin(), b.drawPath.end(), a.drawPath.begin(), a.drawPath.end());
}

// Only hits that overlap need their places in the draw order.
void SortByDrawOrder(const World& world, std::vector<Hit>& hits) {
  if (hits.size() < 2) return;
  std::map<const Transform*, int> roots;
  int index = 0;
  for (const GameObject* root : world.Roots()) roots[root->transform()] = index++;
  for (Hit& hit : hits) hit.drawPath = DrawPath(*hit.graphic->transform(), roots);
  std::stable_sort(hits.begin(), hits.end(), Above);
}
}  // namespace

std::vector<Graphic*> UiRaycaster::HitsAt(const World& world, Vector2 position) {
  std::vector<Hit> hits;
  world.ForEachLiveOf<Graphic>([&hits, position](Graphic& graphic) {
    if (Takes(graphic, position)) hits.push_back({&graphic, graphic.canvas()->sortingOrder, {}});
  });
  SortByDrawOrder(world, hits);
  std::vector<Graphic*> result;
  for (const Hit& hit : hits) result.push_back(hit.graphic);
  return result;
}

GameObject* UiRaycaster::TopmostAt(const World& world, Vector2 position) {
  const std::vector<Graphic*> hits = HitsAt(world, position);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

}  // namespace engine
