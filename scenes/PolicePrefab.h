#pragma once

namespace engine {
class Resources;
class World;
}  // namespace engine

class ObjectPool;
class PoliceController;
struct TownLayout;

// The police job in the town: "PoliceController" with the five places of the layout
// (each route "Police<Place>Route<n>" holding its points, a defence zone round the
// place's target and a pause point at its second corner) and its mission manager;
// and the robber's template "Thief".
class PolicePrefab {
 public:
  // Metres round a place's target that its robbers defend, and round a pause point.
  static constexpr float kDefenceRadius = 12.0f;

  static PoliceController* Add(engine::World& world, const TownLayout& layout);
  static void AddThiefTemplate(engine::Resources& resources, ObjectPool& pool);
};
