/*
 * Turns each frame's touches into handler calls, keeping one record per pointer id from press to
 * release. A press raycasts once and fixes the handlers for down, click and drag, so later moves
 * and the release go to those even after the finger slides away. Each step refreshes the hovered
 * widget first, then calls handlers through Tell. Because a handler can itself press or release
 * pointers, records are looked up or moved out with that in mind.
 */
#include "engine/ui/PointerSystem.h"

#include <exception>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
// A component that is not a Behaviour has no enabled state here, so its active object is enough.
bool Listening(const Component& component) {
  if (component.IsPendingDestroy() || !component.gameObject() || !component.gameObject()->activeInHierarchy()) return false;
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return !behaviour || behaviour->isActiveAndEnabled();
}

// The first listening component implementing I on the object or above it.
template <typename I>
Component* HandlerFor(GameObject* object) {
  // The nearest object wins, then component order within it. A disabled handler is passed over and
  // the search goes on upwards.
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    for (const auto& component : t->gameObject()->Components())
      if (dynamic_cast<I*>(component.get()) && Listening(*component)) return component.get();
  return nullptr;
}

// Checks the handler again at call time, since it may have been disabled or destroyed after the
// press. A component lacking the interface is skipped quietly, as with a drag handler that has no
// begin-drag. Exceptions are logged here so that the remaining calls and touches still go ahead.
template <typename I, typename Fn>
void Tell(const Handle<Component>& handler, Fn&& fn) {
  Component* component = handler.Get();
  if (!component || !Listening(*component)) return;
  I* target = dynamic_cast<I*>(component);
  if (!target) return;
  try {
    fn(*target);
  } catch (const std::exception& e) {
    Log::Error(std::string("A pointer handler of ") + component->Type().FullName() + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("A pointer handler of ") + component->Type().FullName() + " failed");
  }
}
}  // namespace

PointerSystem& PointerSystem::Current() { return Engine::Current().System<PointerSystem>(); }

void PointerSystem::OnFrameStart() {
  // Cleared at the start of the frame, so a release stays visible to IsPointerOverUI until the
  // next one.
  releasedOver_.clear();
  for (const Touch& touch : Engine::Current().input().Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began: Press(touch.fingerId, touch.position); break;
      case TouchPhase::Moved: Move(touch.fingerId, touch.position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: Release(touch.fingerId, touch.position); break;
      case TouchPhase::Stationary: break;
    }
  }
}

GameObject* PointerSystem::RaycastAt(Vector2 position) const { return UiRaycaster::TopmostAt(World::Current(), position); }

void PointerSystem::Hover(Pointer& pointer, Vector2 position) {
  // Needs the old position, so it comes before the overwrite.
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  pointer.hovered.Reset(RaycastAt(position));
  pointer.data.hovered = pointer.hovered.Get();
}

void PointerSystem::Press(int pointerId, Vector2 position) {
  // A repeated press of a held id ends the first one where it was, so its handlers still get their
  // release.
  if (IsPressed(pointerId)) Release(pointerId, pointers_[pointerId].data.position);
  Pointer& pointer = pointers_[pointerId];
  pointer.data.pointerId = pointerId;
  // Set before Hover, which makes the delta of a press zero.
  pointer.data.position = position;
  pointer.data.pressPosition = position;
  Hover(pointer, position);
  GameObject* hit = pointer.hovered.Get();
  pointer.down.Reset(HandlerFor<IPointerDownHandler>(hit));
  pointer.click.Reset(HandlerFor<IPointerClickHandler>(hit));
  pointer.drag.Reset(HandlerFor<IDragHandler>(hit));
  // Handlers get a copy: one that releases this pointer erases the record, but the copy stays
  // valid.
  PointerEventData data = pointer.data;
  Tell<IPointerDownHandler>(pointer.down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerSystem::Move(int pointerId, Vector2 position) {
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  Hover(pointer, position);
  if (!pointer.drag) return;
  if (!pointer.data.dragging) {
    // Measured from the press, not the last move: an offset of (6, 8) is exactly 10 and starts the
    // drag.
    if (Vector2::Distance(pointer.data.pressPosition, position) < kDragThreshold) return;
    pointer.data.dragging = true;
    // When a parent takes the drag, as with a list around a button, the button loses its click. A
    // component that handles both keeps it.
    if (pointer.click.Get() != pointer.drag.Get()) pointer.click.Reset();
    PointerEventData data = pointer.data;
    Tell<IBeginDragHandler>(pointer.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  PointerEventData data = pointer.data;
  Tell<IDragHandler>(pointer.drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerSystem::Release(int pointerId, Vector2 position) {
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // A release at a new position counts as a move first, so the drag sees the final position and
  // may even start here.
  if (!(it->second.data.position == position)) {
    Move(pointerId, position);
    if (!IsPressed(pointerId)) return;  // a drag handler let it go itself
  }
  // Taken out of the map before any handler runs, so IsPressed is already false inside them and
  // pressing the same id again is possible.
  Pointer pointer = std::move(pointers_.at(pointerId));
  pointers_.erase(pointerId);
  Hover(pointer, position);
  releasedOver_[pointerId] = pointer.hovered;
  PointerEventData data = pointer.data;
  Tell<IPointerUpHandler>(pointer.down, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // Compares handlers rather than widgets, so pressing a button's label and lifting on its icon
  // still clicks.
  if (pointer.click && HandlerFor<IPointerClickHandler>(pointer.hovered.Get()) == pointer.click.Get())
    Tell<IPointerClickHandler>(pointer.click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (pointer.data.dragging)
    Tell<IEndDragHandler>(pointer.drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

bool PointerSystem::IsPointerOverUI(int pointerId) const {
  // A pointer pressed again in the same frame is judged by its current press, not its earlier
  // release.
  const auto it = pointers_.find(pointerId);
  if (it != pointers_.end()) return static_cast<bool>(it->second.hovered);
  const auto released = releasedOver_.find(pointerId);
  return released != releasedOver_.end() && released->second;
}

bool PointerSystem::IsAnyPointerOverUI() const {
  for (const auto& [id, pointer] : pointers_)
    if (pointer.hovered) return true;
  for (const auto& [id, hovered] : releasedOver_)
    if (hovered) return true;
  return false;
}

}  // namespace engine
