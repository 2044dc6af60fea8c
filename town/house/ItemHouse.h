#pragma once

#include <string>

#include "Scripts/Data/Enums/HouseType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/house/HouseManager.h"

class RawHouseUnlock;

// One house of the house list: how far it is built, and either the go button
// or, while the house still waits for its adverts, the advert button with
// the count watched and the lock.
class ItemHouse : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ItemHouse, "ItemHouse")

 public:
  // The advert placement the house list asks for.
  static constexpr const char* kPlacement = "buy-house";

  ::HouseType type = ::HouseType::House1;
  engine::Handle<engine::GameObject> bGo;
  engine::Handle<engine::GameObject> bBuy;
  engine::Handle<engine::Text> txtAds;
  engine::Handle<engine::Text> Name;
  engine::Handle<engine::GameObject> locked;
  engine::Handle<engine::Text> txtPercent;
  engine::Handle<engine::Image> icon;
  // Where the go button finds the house's point; set by the scene.
  engine::Handle<::HouseManager> houseManager;

  int adsProgress() const { return adsProgress_; }
  std::string adsProgressKey() const;
  // "Build: N%", the built share rounded half away from zero.
  static std::string PercentText(float percent);

  void SetInfor();
  void OnClickGo();
  void OnClickVideo();
  void OnVideoCompleted();

 private:
  const RawHouseUnlock* Data() const;
  void ShowAds(int qty);
  void ShowUnlocked();

  int adsProgress_ = 0;
};
