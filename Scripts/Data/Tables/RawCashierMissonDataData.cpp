/*
 * Hands out a cashier mission by a uniform draw over the whole table.
 */
#include "Scripts/Data/Tables/RawCashierMissonDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawCashierMissonData* RawCashierMissonDataData::GetRandom() const { return TableLookup::Uniform(rawCashierMissonDatas); }
