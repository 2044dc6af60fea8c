/*
 * Guards a line's points against indices outside it: a write is dropped with a warning, while a
 * read quietly gives zero.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

// A negative count empties the line. Points below the new count keep their positions.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::WarningF("LineRenderer.SetPosition index {0} is outside the {1} positions; skipped", index, positionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::Zero();
  return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine
