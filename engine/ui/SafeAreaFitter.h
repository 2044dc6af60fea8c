#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

// Keeps its object's rectangle inside the screen's safe area.
class SafeAreaFitter : public Behaviour {
  ENGINE_BEHAVIOUR(SafeAreaFitter, "Engine.UI.SafeAreaFitter")

 public:
  void Awake() override { Fit(); }
  void Fit();
};

}  // namespace engine
