#pragma once

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class BuildHomeEvent;

// The model of one house piece: out of sight (scale zero) until its piece is
// built, then grown to its designed size.
class HomeItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(HomeItem, "HomeItem")

 public:
  // Seconds the model takes to grow once built.
  static constexpr float kGrowTime = 0.3f;

  // The piece, set by the scene.
  int id = 0;
  ::HouseType houseType = ::HouseType::House1;
  ::RoomType roomType = ::RoomType::Floor_1_Entrance;

  engine::Vector3 originScale() const { return originScale_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void BuildHomeEventCallBack(const BuildHomeEvent& e);

 private:
  engine::Vector3 originScale_ = engine::Vector3::One();  // as designed, taken on waking
  bool listening_ = false;
};
