#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"

// Scripts/UI: the shop tiles and the dance shop. Every tile of a shop screen is
// a shopItem: the shared marks, prices and purchase flow live in ShopTile, and
// each kind (outfits in SkinShop/, guns, pets and cars in Inventory/, dances
// here) says where its row, its ownership and its worn state are kept and what
// wearing it does. Tiles spend through the player profile, ask the ad manager
// for rewarded adverts, report to analytics and raise the select events the
// rest of the game follows; the screens only refresh them and switch pages.

// The base of every shop tile: its icon, the highlight of the worn item and
// the price kind of its row.
class shopItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> itemImg;
  engine::Handle<engine::GameObject> glow;    // shown while the item is worn
  engine::Handle<engine::GameObject> Select;  // a mark the scene sets; the code leaves it alone

  ::BuyType buyType() const { return buyType_; }
  void SetBuyType(::BuyType buyType) { buyType_ = buyType; }

  virtual void SetInfo() {}
  virtual void OnPreview() {}
  virtual void OnEquip() {}
  virtual void OnUnEquip() {}
  virtual void OnWatchVideo() {}
  // Buys in the way the price kind says. The tiles take their taps through
  // their own handler instead, which reads the row first.
  virtual void OnBuy();
  virtual void OnBuyGem() {}
  virtual void OnBuyDolla() {}

 protected:
  shopItem() = default;
  shopItem(const shopItem&) = default;

 private:
  ::BuyType buyType_ = ::BuyType::Free;
};
