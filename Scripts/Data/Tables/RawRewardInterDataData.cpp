/*
 * Reads a rung by its position in the table; the row's id is not consulted.
 */
#include "Scripts/Data/Tables/RawRewardInterDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawRewardInterData* RawRewardInterDataData::At(int slot) const { return TableLookup::At(rawRewardInterDatas, slot); }
