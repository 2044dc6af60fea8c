#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawJobCashier.h"
#include "engine/object/Object.h"

// The table of RawJobCashier rows, in the order they were authored.
class RawJobCashierData : public engine::Object {
 public:
  std::vector<RawJobCashier> rawJobCashiers;

  // The shop's products in table order.
  std::vector<const RawJobCashier*> GetProducts(ShopType shop) const;
};
