#pragma once

#include <functional>

#include "engine/loop/Engine.h"
#include "scenes/SceneCatalog.h"

namespace enginetest {

// From the loading scene, frames until the town has loaded (the loading
// screen waits for the remote settings and the first advert), then one more,
// so that the town's objects have started. At most 40 s of frames.
inline void ReachTheTown(engine::Engine& engine, const std::function<void()>& frame) {
  for (int i = 0; i < 60 * 40 && engine.scenes().activeSceneIndex() != SceneCatalog::kTownScene; ++i) frame();
  frame();
}

}  // namespace enginetest
