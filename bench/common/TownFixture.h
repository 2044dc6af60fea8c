#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"

// A fixture town for the physics and navigation benchmarks: a 200 m square of
// ground, 14 x 14 blocks of buildings with 5 m streets between them, and a
// lamp post at every crossing: 393 boxes.
namespace bench_town {

constexpr int kBlocks = 14;
constexpr float kPitch = 14.0f;
constexpr float kBuilding = 9.0f;
constexpr int kBuildingLayer = 8;

inline float StreetCoordinate(int i) { return -kBlocks * kPitch * 0.5f + i * kPitch; }

inline void AddBox(engine::World& world, engine::Vector3 centre, engine::Vector3 size, int layer) {
  engine::GameObject* object = world.CreateObject("Box");
  object->transform()->SetPosition(centre);
  object->SetLayer(layer);
  object->AddComponent<engine::BoxCollider>()->SetSize(size);
}

inline void Build(engine::World& world) {
  AddBox(world, {0, -0.5f, 0}, {kBlocks * kPitch + 10, 1, kBlocks * kPitch + 10}, 0);
  for (int i = 0; i < kBlocks; ++i)
    for (int j = 0; j < kBlocks; ++j) {
      const float x = StreetCoordinate(i) + kPitch * 0.5f;
      const float z = StreetCoordinate(j) + kPitch * 0.5f;
      const float height = 6.0f + static_cast<float>((i * 7 + j * 3) % 5) * 3.0f;
      AddBox(world, {x, height * 0.5f, z}, {kBuilding, height, kBuilding}, kBuildingLayer);
    }
  for (int i = 0; i <= kBlocks; ++i)
    for (int j = 0; j <= kBlocks; ++j)
      if ((i + j) % 2 == 0) AddBox(world, {StreetCoordinate(i) + 1.5f, 1.5f, StreetCoordinate(j) + 1.5f}, {0.3f, 3, 0.3f}, 0);
}

// Points in the middle of the streets, spread over the town.
inline std::vector<engine::Vector3> StreetPoints() {
  std::vector<engine::Vector3> points;
  for (int i = 0; i <= kBlocks; ++i)
    for (int j = 0; j < kBlocks; ++j) {
      points.push_back({StreetCoordinate(i) - 0.5f, 0, StreetCoordinate(j) + kPitch * 0.5f});
      points.push_back({StreetCoordinate(j) + kPitch * 0.5f, 0, StreetCoordinate(i) - 0.5f});
    }
  return points;
}

}  // namespace bench_town
