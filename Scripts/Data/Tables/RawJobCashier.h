#pragma once

#include <string>

#include "Scripts/Data/Enums/ProdType.h"
#include "Scripts/Data/Enums/ShopType.h"

// A product sold at a cashier-job shop.
class RawJobCashier {
 public:
  ::ShopType ShopType{};
  ::ProdType prodType{};
  std::string Name;
  int Price = 0;
  int MaxQty = 0;
  int Rate = 0;
};
