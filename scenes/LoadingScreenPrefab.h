#pragma once

namespace engine {
class World;
}

class Loading;

// The loading screen of scene 0 ("LoadingCanvas"): the game's name, the bar
// "LoadingBar" with its fill "LoadingFill" and the cycling text "LoadingText".
class LoadingScreenPrefab {
 public:
  static constexpr const char* kCanvasName = "LoadingCanvas";
  static constexpr const char* kFillName = "LoadingFill";
  static constexpr const char* kTextName = "LoadingText";

  static Loading* Add(engine::World& world);
};
