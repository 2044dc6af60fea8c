/*
 * Draws a police mission uniformly; the mission type plays no part in the choice.
 */
#include "Scripts/Data/Tables/RawPoliceMissonDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawPoliceMissonData* RawPoliceMissonDataData::GetRandom() const { return TableLookup::Uniform(rawPoliceMissonDatas); }
