#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer that was dragging went up. The pointer goes to the
// first such component on the widget it hit or above it.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& pointer) = 0;
};

}  // namespace engine
