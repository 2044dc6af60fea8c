#pragma once

#include <array>
#include <vector>

#include "Scripts/Data/Enums/PoliceMissonType.h"
#include "Scripts/Map/Route.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

class PoliceMissionManager;

// The five police places as the town lays them out: where robbers appear, the routes
// they patrol and the point the guide line leads to. Relays the idle offer's pause to
// the robbers of the running mission.
class PoliceController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PoliceController, "PoliceController")

 public:
  struct Place {
    std::vector<engine::Handle<engine::Transform>> spawnPoints;
    std::vector<engine::Handle<Route>> routes;
    engine::Handle<engine::Transform> target;
  };

  // By PoliceMissonType value.
  std::array<Place, EnumTraits<PoliceMissonType>::Count()> places;
  engine::Handle<PoliceMissionManager> policeMissionManager;

  PoliceController();
  PoliceController(const PoliceController& other);
  ~PoliceController() override;

  // The place's target point; null for a value that is no place.
  engine::Transform* GetMissionPosition(PoliceMissonType location) const;
  // The place; null for a value that is no place.
  const Place* PlaceOf(PoliceMissonType location) const;
  void NotifyThievesIdlePanelState(bool isVisible);
};
