#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawChatData.h"
#include "engine/object/Object.h"

// The table of RawChatData rows, in the order they were authored.
class RawChatDataData : public engine::Object {
 public:
  std::vector<RawChatData> rawChatDatas;

  const RawChatData* GetRandom() const;
};
