#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawBaloData.h"
#include "engine/object/Object.h"

// The table of RawBaloData rows, in the order they were authored.
class RawBaloDataData : public engine::Object {
 public:
  std::vector<RawBaloData> rawBaloDatas;

  const RawBaloData* Find(BaloType type) const;
};
