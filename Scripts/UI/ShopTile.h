#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/UI/ShopItem.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

class PlayerProfile;
class SpriteCollection;

// What every kind of tile shares: the marks for the item's state (lock, gold
// or gem price, advert progress, cups gained), the tap, and the purchases by
// gold, gems, adverts or for free. A purchase reads ownership again before it
// spends, so an owned item is never charged twice, and the profile is saved
// with the currency, the unlock and the cups together.
class ShopTile : public shopItem {
 public:
  // The price columns every shop table has.
  struct Row {
    ::BuyType BuyType = ::BuyType::Free;
    int CountVid = 0;
    bool DoubleVid = false;
    int Gem = 0;
    int Dolla = 0;
    int Cup = 0;

    template <typename R>
    static Row Of(const R& row) {
      return Row{row.BuyType, row.CountVid, row.DoubleVid, row.Gem, row.Dolla, row.Cup};
    }
  };

  // The exact texts of a kind; {0} in the lines is the item's value name.
  struct Texts {
    const char* kind;       // "balo": the analytics names are built from it
    const char* placement;  // the advert placement, followed by the value name
    const char* missingRow;
    const char* shortOfGold;
    const char* shortOfGems;
    // Where a missing row is warned about.
    bool warnOnDisplay = false;
    bool warnOnTap = false;
    bool warnOnAdvert = false;
    bool warnOnUnlock = false;
  };

  engine::Handle<engine::GameObject> videoIcon;
  engine::Handle<engine::GameObject> DiamondHolder;
  engine::Handle<engine::GameObject> DollarHolder;
  engine::Handle<engine::GameObject> LockIcon;
  engine::Handle<engine::Text> DollarText;
  engine::Handle<engine::Text> DiamondText;
  engine::Handle<engine::Text> adcountText;  // may be absent
  engine::Handle<engine::Text> CupText;
  bool IsUnlocked = false;

  void Start() override { SetInfo(); }

  // Finds the row, reads ownership, sets the icon and the marks.
  void SetInfo() override;
  void SetInfoVideoIcon();
  // The tile's tap: wears or takes off an owned item, buys a locked one.
  void OnlyWatchVideo();
  void OnBuyDolla() override { Purchase(::BuyType::Dolla); }
  void OnBuyGem() override { Purchase(::BuyType::Gem); }
  // One advert of an advert purchase; the count is stored before the advert is asked for.
  void OnWatchVideo() override;
  // Takes a free item.
  void OnRewardComplete() { Unlock(false); }
  // Takes the item off; kinds that cannot be taken off wear it again instead.
  virtual void OnDeselect() {}

 protected:
  ShopTile() = default;
  ShopTile(const ShopTile&) = default;

  virtual const Texts& texts() const = 0;
  virtual std::optional<Row> FindRow() const = 0;
  virtual std::string ValueName() const = 0;
  // The stored advert count of this item's value name.
  virtual std::string AdWatchKey() const = 0;
  // Reads ownership where the kind keeps it.
  virtual bool ReadOwned() = 0;
  // Marks the item owned where the kind keeps it; the purchase saves after.
  virtual void StoreOwned() = 0;
  virtual bool IsWorn() const = 0;
  // Tapping a worn item takes it off; otherwise it is worn again.
  virtual bool TakesOffWhenWorn() const { return true; }
  virtual bool PlaysClick() const { return true; }
  // Whether the display lights the highlight of the worn item.
  virtual bool DisplaySetsGlow() const { return true; }
  virtual engine::Sprite* Icon(const SpriteCollection& /*sprites*/) const { return nullptr; }
  // Whether owning the item adds the row's cups (the map sells some kinds without them).
  virtual bool PaysCups() const { return true; }
  // After an advert step was stored, before the advert is asked for.
  virtual void OnAdvertCounted(int /*count*/, const Row& /*row*/) {}

  template <typename T, typename E>
  static std::optional<Row> RowOf(const T* table, E type) {
    const auto* row = table ? table->Find(type) : nullptr;
    return row ? std::optional<Row>(Row::Of(*row)) : std::nullopt;
  }
  template <typename Sprites, typename E>
  static engine::Sprite* IconOf(const Sprites& sprites, E type) {
    const auto it = sprites.find(type);
    return it == sprites.end() ? nullptr : it->second;
  }
  // Raises a new event of class E with one field set.
  template <typename E, typename V>
  static void Raise(V E::*field, V value) {
    E event;
    event.*field = value;
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
  }
  static PlayerProfile* Profile();
  // The avatar is dressed again from the profile, when there is one.
  static void DressAvatar();
  static void Click();
  // "equip_" + kind, or a purchase name, with kind + "_type" = the value name.
  void Report(const std::string& name) const;
  void RefreshGlow();
  void WarnMissingRow() const;

 private:
  void Purchase(::BuyType currency);
  void OnAdvertPaid(int count);
  // Owns the item; paidByAdverts adds the row's cups before the save.
  void Unlock(bool paidByAdverts);
  // Marks the item owned and says whether that held.
  bool TakeOwnership();
  void HideAllMarks();
};
