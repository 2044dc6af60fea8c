#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawFaceData.h"
#include "engine/object/Object.h"

// The table of RawFaceData rows, in the order they were authored.
class RawFaceDataData : public engine::Object {
 public:
  std::vector<RawFaceData> rawFaceDatas;

  const RawFaceData* Find(FaceType type) const;
};
