#pragma once

#include <memory>

#include "engine/render/Sprite.h"

class Ally;
class CameraController;

// A contact's portrait: the camera's view of a tapped ally, turned to face it,
// rendered once into a square texture of its own.
class AllyPortrait {
 public:
  // Pixels on a side; the profile stores nothing larger.
  static constexpr int kSize = 256;

  // None when the rig has no camera. The camera renders what it shows now (the
  // close-up of the ally), then goes back to the screen.
  static std::shared_ptr<engine::Sprite> Capture(Ally& ally, const CameraController& rig);
};
