/*
 * Sends a purchase to the override for its price kind; Free does nothing.
 */
#include "Scripts/UI/ShopItem.h"

void shopItem::OnBuy() {
  switch (buyType_) {
    case ::BuyType::Dolla: OnBuyDolla(); return;
    case ::BuyType::Video: OnWatchVideo(); return;
    case ::BuyType::Gem: OnBuyGem(); return;
    case ::BuyType::Free: return;
  }
}
