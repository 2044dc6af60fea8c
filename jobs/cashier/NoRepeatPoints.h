#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// A list of places handed out at random, each once before any repeats: where
// the shop's customers appear, leave and wander.
class NoRepeatPoints {
 public:
  std::vector<engine::Handle<engine::Transform>> points;

  // The position of a point not yet handed out in this round; the origin with no points.
  engine::Vector3 Next();
  void ResetUsedPoints() { usedIndices_.clear(); }

 private:
  std::vector<int> usedIndices_;
};
