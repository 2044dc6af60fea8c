#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawShirtData.h"
#include "engine/object/Object.h"

// The table of RawShirtData rows, in the order they were authored.
class RawShirtDataData : public engine::Object {
 public:
  std::vector<RawShirtData> rawShirtDatas;

  const RawShirtData* Find(ShirtType type) const;
};
