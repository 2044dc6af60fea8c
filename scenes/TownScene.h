#pragma once

struct TownLayout;

namespace engine {
class Resources;
class Transform;
class World;
}  // namespace engine

// Scene 1: the town. Its streets, buildings and named places come from the
// layout of the content; the managers come after them.
class TownScene {
 public:
  static constexpr const char* kRootName = "Town";

  static void Build(engine::World& world);
  // The layout's layers and collision rules, its pieces under one root object
  // (solids with a collider on their layer), its markers as empty named objects,
  // and the navigation settings the mesh is cut with.
  static void AddLayout(engine::World& world, engine::Resources& resources, const TownLayout& layout);

 private:
  static void ApplyRules(const TownLayout& layout);
  static void AddPieces(engine::World& world, engine::Resources& resources, const TownLayout& layout,
                        engine::Transform& root);
  static void AddMarkers(engine::World& world, const TownLayout& layout, engine::Transform& root);
  static void UseNavigation(const TownLayout& layout);
  static void AddPlayer(engine::World& world, engine::Resources& resources, const TownLayout& layout);
};
