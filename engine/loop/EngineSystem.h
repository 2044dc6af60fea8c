#pragma once

namespace engine {

// A service of the engine with its own place in the frame (physics, tweens,
// navigation, pointer input). Each hook runs once per frame at its step.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}
  // Once per fixed step, after FixedUpdate and the fixed-step routines.
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  virtual void OnAfterUpdate() {}
  virtual void OnTweens() {}
  virtual void OnAfterLateUpdate() {}
  virtual void OnSceneLoaded(int /*index*/) {}
};

}  // namespace engine
