#pragma once

namespace engine {
class Engine;
}

// The game's scenes and templates, registered with the engine by index and name.
class SceneCatalog {
 public:
  static constexpr int kLoadingScene = 0;
  static constexpr int kTownScene = 1;

  static void RegisterAll(engine::Engine& engine);
};
