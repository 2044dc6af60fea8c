#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer that went down on it went up (anywhere). The pointer goes to the
// first such component on the widget it hit or above it.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

}  // namespace engine
