/*
 * Draws random indices until one is unused in this round.
 */
#include "jobs/cashier/NoRepeatPoints.h"

#include <algorithm>

#include "engine/random/Random.h"

engine::Vector3 NoRepeatPoints::Next() {
  if (points.empty()) return engine::Vector3::Zero();
  const int count = static_cast<int>(points.size());
  // Clearing a full round before the draw lets the loop end. The last point of one round may be
  // the first of the next.
  if (static_cast<int>(usedIndices_.size()) >= count) usedIndices_.clear();
  int index = 0;
  do {
    index = engine::Random::Range(0, count);
  } while (std::find(usedIndices_.begin(), usedIndices_.end(), index) != usedIndices_.end());
  usedIndices_.push_back(index);
  const engine::Transform* point = points[static_cast<std::size_t>(index)].Get();
  return point ? point->position() : engine::Vector3::Zero();
}
