/*
 * Takes the slot as a row position, so table order sets the order of the ladder.
 */
#include "Scripts/Data/Tables/RawRewardRemoveDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawRewardRemoveData* RawRewardRemoveDataData::At(int slot) const { return TableLookup::At(rawRewardRemoveDatas, slot); }
