#pragma once

#include "Scripts/Data/Enums/ShopTabType.h"
#include "Scripts/Event/SelectTapShopEvent.h"
#include "Scripts/UI/TabButton.h"

// A tab of the skin shop.
class TabShop : public TabButton<::ShopTabType, SelectTapShopEvent> {
  ENGINE_BEHAVIOUR(TabShop, "TabShop")
};
