#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer went down on it. The pointer goes to the
// first such component on the widget it hit or above it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

}  // namespace engine
