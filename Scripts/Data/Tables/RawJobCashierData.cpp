/*
 * Collects one shop's rows as pointers into the table, so the products themselves are not copied.
 */
#include "Scripts/Data/Tables/RawJobCashierData.h"

#include "Scripts/Data/TableLookup.h"

std::vector<const RawJobCashier*> RawJobCashierData::GetProducts(ShopType shop) const {
  return TableLookup::All(rawJobCashiers, [shop](const RawJobCashier& row) { return row.ShopType == shop; });
}
