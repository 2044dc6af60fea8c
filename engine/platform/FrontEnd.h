#pragma once

// engine/platform: what the engine runs on. A front end carries what the player
// does (keys, fingers, the mouse, focus, going to the background, closing) into
// the engine's input and application state between frames, and shows each
// frame the engine drew. The app picks one at start; game code never sees it.

namespace engine {

class Engine;

// Where the engine's frames go and its input comes from.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Hands the engine what happened since the last call; runs before each frame.
  virtual void PollEvents(Engine& engine) = 0;
  // Shows the frame just stepped.
  virtual void Present() = 0;
};

}  // namespace engine
