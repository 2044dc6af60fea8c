#pragma once

namespace engine {
class World;
}

// Scene 1: the town.
class TownScene {
 public:
  static void Build(engine::World& world);
};
