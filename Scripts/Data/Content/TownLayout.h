#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

// The town as content/town.json authors it: what is built, where, and which named
// points each later feature finds. Positions are metres, yaw degrees about up.
struct TownLayout {
  // A box of the town, seen in its shape and colour; a solid one also blocks on its layer.
  struct Piece {
    std::string name;
    std::string layer;  // empty for decorations, which have no collider
    engine::PrimitiveType shape = engine::PrimitiveType::Box;
    engine::Vector3 position;
    engine::Vector3 size = engine::Vector3::One();
    float yaw = 0.0f;
    engine::Color colour{1, 1, 1};
  };
  // An empty named object that later code finds by its name; a size of zero is a point.
  struct Marker {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 size;
    float yaw = 0.0f;
    std::string tag;
  };
  struct DanceStage {
    std::string stage;  // a DanceStage name
    std::string pad;
    std::string trigger;
    std::vector<std::string> spectators;
  };
  struct PolicePlace {
    std::string place;  // a PoliceMissonType name
    std::string target;
    std::vector<std::string> spawnPoints;
    std::vector<std::vector<std::string>> routes;
  };
  struct TaxiRoute {
    int id = 0;
    std::string pickup;
    std::string destination;
  };
  struct CashierShop {
    std::string stand;
    std::string counter;
    std::string door;
    std::vector<std::string> queue;
    std::vector<std::string> shelves;
    std::vector<std::string> spawnPoints;
    std::vector<std::string> wanderPoints;
  };
  struct HousePlot {
    std::string house;  // a HouseType name
    std::string plot;
    std::string point;
    std::vector<std::string> doors;
  };

  std::map<int, std::string> layers;  // names by layer index
  std::vector<std::string> tags;
  std::vector<std::pair<std::string, std::string>> ignoredLayerPairs;
  std::vector<std::string> walkableLayers;
  std::vector<std::string> blockingLayers;

  std::vector<Piece> solids;
  std::vector<Piece> decorations;
  std::vector<Marker> markers;

  std::string ground;
  std::string playerSpawn;
  std::vector<std::string> staircase;
  std::string ladder;
  std::vector<DanceStage> danceStages;
  std::vector<PolicePlace> policePlaces;
  std::vector<TaxiRoute> taxiRoutes;
  CashierShop cashierShop;
  std::vector<HousePlot> housePlots;
  std::vector<std::string> allySpawnPoints;
  std::vector<std::vector<std::string>> walkingRoutes;
  std::vector<std::string> parkedCars;
  std::map<std::string, std::vector<std::string>> mapPickups;    // spots by kind of pick-up
  std::map<std::string, std::vector<std::string>> timedPickups;  // points by kind of event

  // The baked navigation mesh cut from this layout; empty when the scene must build its own.
  std::string bakedNavMesh;

  // Null when no marker, or no solid, has the name.
  const Marker* FindMarker(const std::string& name) const;
  const Piece* FindSolid(const std::string& name) const;
  // The index of the named layer; -1 when the layout names none so.
  int LayerIndex(const std::string& name) const;
};
