#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Advert format; its value names are also the placement ids of revenue reports.
#define ADS_TYPE_VALUES(X) \
  X(Banner, 0) \
  X(Interstitial, 1) \
  X(Rewarded, 2) \
  X(AppOpen, 3) \
  X(MREC, 4)

GAME_ENUM(AdsType, std::uint8_t, ADS_TYPE_VALUES)
#undef ADS_TYPE_VALUES
