#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer that went down on it moved while dragging. The pointer goes to the
// first such component on the widget it hit or above it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& pointer) = 0;
};

}  // namespace engine
