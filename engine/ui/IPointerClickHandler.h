#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A widget component told when a pointer went down and up on it. The pointer goes to the
// first such component on the widget it hit or above it.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

}  // namespace engine
