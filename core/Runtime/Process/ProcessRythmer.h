#pragma once

#include "core/Runtime/Process/ProcessManager.h"
#include "engine/object/Behaviour.h"

namespace ZorvGame::Core::Runtime::Process {

// Steps one process manager with the frame time. With isAutoUpdate off the
// owner steps the manager itself.
class ProcessRythmer : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ProcessRythmer, "ZorvGame.Core.Runtime.Process.ProcessRythmer")

 public:
  ProcessRythmer() = default;
  // A copy gets a manager of its own, empty.
  ProcessRythmer(const ProcessRythmer& other);

  bool isAutoUpdate = true;

  ProcessManager& processManager() { return manager_; }

  void Update() override;

 private:
  ProcessManager manager_;
};

}  // namespace ZorvGame::Core::Runtime::Process
