/*
 * Draws a chest reward through the shared weighted lookup, not the uniform one.
 */
#include "Scripts/Data/Tables/RawChestRewardData.h"

#include "Scripts/Data/TableLookup.h"

const RawChestReward* RawChestRewardData::GetRandomReward() const { return TableLookup::ByRate(rawChestRewards); }
