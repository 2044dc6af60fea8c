/*
 * Places an object by recursing to the root first, then working out rectangle, scale and canvases
 * on the way back down. Of finds the rect transform and hands over to Place, which calls Of again
 * for the parent. The pass number and the open count are shared by the whole file. Results are
 * stored on the rect transform with the number of their pass, so a new pass makes older ones stale
 * without clearing them.
 */
#include "engine/ui/ScreenPlacement.h"

#include "engine/input/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::uint64_t lastPass = 0;
int openPasses = 0;

float ScaleSetBy(const Canvas* outermost) {
  if (!outermost || outermost->referenceHeight <= 0.0f || outermost->renderMode != Canvas::RenderMode::ScreenSpace)
    return 1.0f;
  // A screen 1080 pixels high with a reference height of 720 gives 1.5.
  return static_cast<float>(Screen::Current().height()) / outermost->referenceHeight;
}
}  // namespace

ScreenPlacement::Pass::Pass() {
  // Only the outermost pass takes a new number, so nested ones reuse its stored placements.
  if (openPasses++ == 0) ++lastPass;
}

ScreenPlacement::Pass::~Pass() { --openPasses; }

std::uint64_t ScreenPlacement::Pass::Open() { return openPasses > 0 ? lastPass : 0; }

ScreenPlacement ScreenPlacement::Of(const Transform& transform) {
  return Place(transform, transform.gameObject()->GetComponent<RectTransform>());
}

ScreenPlacement ScreenPlacement::Of(const RectTransform& rect) {
  if (const GameObject* object = rect.gameObject()) return Place(*object->transform(), &rect);
  const Rect screen = Screen::Current().FullRect();
  return {rect.PlacedIn(screen, 1.0f), 1.0f};
}

ScreenPlacement ScreenPlacement::Place(const Transform& transform, const RectTransform* rect) {
  const std::uint64_t pass = Pass::Open();
  if (rect && pass != 0 && rect->placedInPass_ == pass) return rect->placed_;
  const Transform* parent = transform.parent();
  const ScreenPlacement above = parent ? Of(*parent) : ScreenPlacement{Screen::Current().FullRect()};
  const Canvas* own = transform.gameObject()->GetComponent<Canvas>();
  ScreenPlacement placed;
  placed.nearest = own ? own : above.nearest;
  // A canvas further up wins, so a nested canvas's own reference height never changes the scale.
  placed.outermost = above.outermost ? above.outermost : own;
  placed.inWorld = above.inWorld || (own && own->renderMode == Canvas::RenderMode::WorldSpace);
  placed.scale = ScaleSetBy(placed.outermost);
  if (!rect) {
    placed.rect = Screen::Current().FullRect();
  } else {
    // The outermost canvas covers the screen, whatever it sits in.
    const bool outermostCanvas = own && !above.outermost;
    placed.rect = rect->PlacedIn(outermostCanvas ? Screen::Current().FullRect() : above.rect, placed.scale);
  }
  if (rect && pass != 0) {
    rect->placed_ = placed;
    rect->placedInPass_ = pass;
  }
  return placed;
}

}  // namespace engine
