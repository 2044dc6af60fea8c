#pragma once

namespace ZorvGame::Core::Runtime::TickManager {

// Something the tick manager steps every frame and every fixed step.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual int GetId() = 0;
  virtual void OnTickableEnabled() = 0;
  virtual void OnTickableDisabled() = 0;
  virtual void OnTickableUpdated(float dt) = 0;
  virtual void OnTickableFixedUpdated(float dt) = 0;
  virtual void SetListIndex(int index) = 0;
  virtual int GetListIndex() = 0;
};

}  // namespace ZorvGame::Core::Runtime::TickManager
