#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer that went down on it started to drag. The pointer goes to the
// first such component on the widget it hit or above it.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& pointer) = 0;
};

}  // namespace engine
