#pragma once

#include <string>

namespace engine {

// The running application, as game code sees it.
class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  static bool isFocused();
  static bool isPaused();
  // The folder the game keeps its data in.
  static const std::string& persistentDataPath();
};

}  // namespace engine
