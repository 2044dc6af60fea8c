#pragma once

#include <map>

#include "engine/loop/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes pointers to widgets. Each frame it reads the touches of the input and
// turns them into presses, moves and releases: a press goes to the topmost
// widget under it (pointer down), a move past the drag threshold starts a drag
// of the widget that took the press, a release tells it pointer up and, when
// it ends on the same click handler it started on and no other widget took a
// drag, a click. Each touch id is its own pointer.
class PointerSystem : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;

  static PointerSystem& Current();

  void OnFrameStart() override;

  // Routed at once; the frame's touches call these.
  void Press(int pointerId, Vector2 position);
  void Move(int pointerId, Vector2 position);
  void Release(int pointerId, Vector2 position);

  // The pointer is down over a widget, or went up over one in this frame.
  bool IsPointerOverUI(int pointerId) const;
  bool IsAnyPointerOverUI() const;
  bool IsPressed(int pointerId) const { return pointers_.count(pointerId) != 0; }
  GameObject* RaycastAt(Vector2 position) const;

 private:
  struct Pointer {
    PointerEventData data;
    Handle<Component> down;
    Handle<Component> click;
    Handle<Component> drag;
    Handle<GameObject> hovered;
  };

  void Hover(Pointer& pointer, Vector2 position);

  std::map<int, Pointer> pointers_;
  std::map<int, Handle<GameObject>> releasedOver_;  // pointers that went up this frame
};

}  // namespace engine
