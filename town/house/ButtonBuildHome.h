#pragma once

#include <string>

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"

class BuildHomeEvent;
class CoinCheckBuildHouseEvent;
class OpenHouseVideoEvent;
class PlayerProfile;
class RawHouse;

// A build pad on the ground: shows the price of its piece and whether the
// player can afford it, and builds the piece when the player walks onto it.
// Pads hide themselves until the build order reaches them and for good once
// their piece is built.
class ButtonBuildHome : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ButtonBuildHome, "ButtonBuildHome")

 public:
  // Seconds, real time, between an enable and the set-up that reads the row.
  static constexpr float kSetUpDelay = 0.01f;

  engine::Handle<engine::GameObject> red;    // too dear
  engine::Handle<engine::GameObject> green;  // affordable
  engine::Handle<engine::Text> tPrice;       // a label in the world
  // The pad's piece, set by the scene.
  int id = 0;
  ::HouseType houseType = ::HouseType::House1;
  ::RoomType roomType = ::RoomType::Floor_1_Entrance;
  std::string name;  // the row's name, copied at set-up

  const RawHouse* data() const { return data_; }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetInfor();
  void SetGreenRed();
  void CheckCoinCallBack(const CoinCheckBuildHouseEvent& e);
  void BuilCallBack(const BuildHomeEvent& e);
  void SetId1House2(const OpenHouseVideoEvent& e);

 private:
  static PlayerProfile* Profile();
  bool ShouldShowAfter(const PlayerProfile& profile, ::HouseType house, ::RoomType room, int lastId) const;
  void Build(engine::GameObject& toucher);

  const RawHouse* data_ = nullptr;
  bool listening_ = false;
};
