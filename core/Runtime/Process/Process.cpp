/*
 * Keeps a process's state, callbacks and attached processes. Terminate and Cancel only record the
 * new state; the terminate callbacks run through a separate call.
 */
#include "core/Runtime/Process/Process.h"

#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::Process {

Process::Process() { attached_.reserve(kAttachedRoom); }

void Process::Start() {
  // Set before OnBegin, so a process that terminates or cancels itself there keeps that state.
  state_ = ProcessState::STARTED;
  OnBegin();
}

void Process::Terminate() { state_ = ProcessState::TERMINATED; }

void Process::Cancel() {
  engine::Log::Info("count down Cancel");
  state_ = ProcessState::CANCELLED;
}

void Process::InvokeTerminateCallback() const { terminateCallback_.Invoke(); }

void Process::Attach(std::shared_ptr<Process> process) {
  if (process) attached_.push_back(std::move(process));
}

}  // namespace ZorvGame::Core::Runtime::Process
