#pragma once

#include "core/Runtime/TickableManager/ITickable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace ZorvGame::Core::Runtime::TickManager {

class TickManager;

// Base of the game objects the tick manager steps: registered while the
// component is enabled, stepped through OnTickableUpdated. A subclass that
// overrides OnEnable or OnDisable calls these to keep being ticked.
class TickableBehaviour : public engine::Behaviour, public ITickable {
 public:
  ~TickableBehaviour() override;

  int GetId() override;
  void OnTickableEnabled() override;
  void OnTickableDisabled() override;
  void OnTickableUpdated(float /*dt*/) override {}
  void OnTickableFixedUpdated(float /*dt*/) override {}
  void SetListIndex(int index) override { listIndex = index; }
  int GetListIndex() override { return listIndex; }

  void OnEnable() override { OnTickableEnabled(); }
  void OnDisable() override { OnTickableDisabled(); }

  bool IsAdded() const { return isAdded; }

 protected:
  TickableBehaviour() = default;
  // A copy starts unregistered.
  TickableBehaviour(const TickableBehaviour& other) : engine::Behaviour(other) {}

 private:
  bool isAdded = false;
  int listIndex = -1;
  engine::Handle<TickManager> registeredWith;
};

}  // namespace ZorvGame::Core::Runtime::TickManager
