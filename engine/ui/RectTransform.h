#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/ScreenPlacement.h"

namespace engine {

// The layout rectangle of a user-interface object, relative to its parent's
// rectangle (the screen for a canvas or an object with no laid-out parent):
// anchors as fractions of the parent, a pivot as a fraction of itself, the
// pivot's offset from the anchors and the size beyond the anchors' span.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform, "Engine.RectTransform")

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  // Fills the parent with no margin.
  void Stretch();
  // Where the rectangle lies on the screen, in pixels (lower-left origin).
  Rect ScreenRect() const { return ScreenPlacement::Of(*this).rect; }
  Vector2 Size() const { return ScreenRect().Size(); }
  // The rectangle this one takes inside parent (screen pixels), its offsets
  // and sizes scaled by scale screen pixels per layout pixel.
  Rect PlacedIn(const Rect& parent, float scale) const;

 private:
  friend struct ScreenPlacement;

  mutable ScreenPlacement placed_;
  mutable std::uint64_t placedInPass_ = 0;
};

}  // namespace engine
