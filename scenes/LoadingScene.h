#pragma once

namespace engine {
class World;
}

// Scene 0: what the game needs before the town can load.
class LoadingScene {
 public:
  static void Build(engine::World& world);
};
