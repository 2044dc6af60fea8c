#pragma once

#include <memory>
#include <vector>

#include "core/Runtime/Process/MulticastCallback.h"
#include "core/Runtime/Process/ProcessState.h"

namespace ZorvGame::Core::Runtime::Process {

// Something that runs over time under a ProcessManager: begun, stepped, maybe
// paused, and then terminated or cancelled. The processes attached to it start
// when it terminates.
class Process {
 public:
  using OnTerminateCallback = MulticastCallback<>;

  virtual ~Process() = default;

  virtual void Update(float dt) = 0;
  virtual void Pause(bool isPause) = 0;
  virtual void OnBegin() = 0;
  virtual void OnTerminate() = 0;

  ProcessState State() const { return state_; }

  OnTerminateCallback& TerminateCallback() { return terminateCallback_; }
  const std::vector<std::shared_ptr<Process>>& Attached() const { return attached_; }

  void Start();
  void Terminate();
  void Cancel();
  void InvokeTerminateCallback() const;
  void Attach(std::shared_ptr<Process> process);

 protected:
  Process();
  void ClearAttached() { attached_.clear(); }

 private:
  static constexpr std::size_t kAttachedRoom = 5;

  ProcessState state_ = ProcessState::CREATED;
  OnTerminateCallback terminateCallback_;
  std::vector<std::shared_ptr<Process>> attached_;
};

}  // namespace ZorvGame::Core::Runtime::Process
