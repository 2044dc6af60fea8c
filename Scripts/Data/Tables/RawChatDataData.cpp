/*
 * Draws a chat line from the full table, keeping no record here of earlier picks.
 */
#include "Scripts/Data/Tables/RawChatDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawChatData* RawChatDataData::GetRandom() const { return TableLookup::Uniform(rawChatDatas); }
