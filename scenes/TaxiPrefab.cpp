/*
 * Turns the layout's taxi routes and parking spots into scene objects. The route points are marker
 * objects already placed in the world under their layout names, so the markers must exist before
 * this runs. They are gathered under two parents, which the route controller then pairs up for the
 * mission manager; parked cars are only listed as spots on a CarPark component.
 */
#include "scenes/TaxiPrefab.h"

#include "Scripts/Car/CarPark.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Jobs/Driver/IDRoute.h"
#include "Scripts/Jobs/Driver/MissionTrigger.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"

namespace {
// Gathers the marker named name under parent as a route point with its trigger volume.
void AddPoint(engine::World& world, const TownLayout& layout, const std::string& name, int id, MissionTriggerType type,
              engine::GameObject& parent) {
  // Both lookups are needed: the object receives the components, while the trigger's size comes
  // from the layout's marker. One missing end does not stop the route's other end from being
  // added.
  engine::GameObject* point = world.Find(name);
  const TownLayout::Marker* marker = layout.FindMarker(name);
  if (!point || !marker) return;  // a missing marker was said by the content check
  point->transform()->SetParent(parent.transform());
  point->AddComponent<IDRoute>()->id = id;
  point->AddComponent<MissionTrigger>()->triggerType = type;
  auto* volume = point->AddComponent<engine::BoxCollider>();
  volume->SetSize(marker->size);
  volume->SetIsTrigger(true);
}
}  // namespace

void TaxiPrefab::Add(engine::World& world, const TownLayout& layout) {
  engine::GameObject* pickups = world.CreateObject(kPickups);
  engine::GameObject* destinations = world.CreateObject(kDestinations);
  for (const TownLayout::TaxiRoute& route : layout.taxiRoutes) {
    AddPoint(world, layout, route.pickup, route.id, MissionTriggerType::Pickup, *pickups);
    AddPoint(world, layout, route.destination, route.id, MissionTriggerType::Destination, *destinations);
  }
  engine::GameObject* object = world.CreateObject("DriverMissionManager");
  auto* routes = object->AddComponent<DriverMissionController>();
  routes->PickupPointParent = pickups;
  routes->DestinationPointParent = destinations;
  // Called once both parents are filled and assigned, so the pairs come from complete sets of
  // points.
  routes->BuildRoutePairs();
  auto* manager = object->AddComponent<DriverMissionManager>();
  manager->driverController = routes;
  manager->CarButtonDistanceThreshold = kCarButtonDistance;
  if (GameController* controller = world.FindFirst<GameController>()) controller->driverMissonManager = manager;
  AddParkedCars(world, layout);
}

void TaxiPrefab::AddParkedCars(engine::World& world, const TownLayout& layout) {
  auto* park = world.CreateObject("CarPark")->AddComponent<CarPark>();
  const auto& models = EnumTraits<Cars>::Entries();
  for (const std::string& name : layout.parkedCars) {
    const TownLayout::Marker* marker = layout.FindMarker(name);
    if (!marker) continue;  // said by the content check
    // The car takes the spot's name; the marker keeps its place under another.
    if (engine::GameObject* spot = world.Find(name)) spot->SetName(name + "Spot");
    // The count of spots so far picks the model, so models repeat in order and a skipped name uses
    // none up: with 4 models the fifth spot gets index 4 % 4 = 0. The list of models must not be
    // empty.
    park->spots.push_back({name, marker->position, marker->yaw, models[park->spots.size() % models.size()].value});
  }
}
