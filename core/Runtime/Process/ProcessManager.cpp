#include "core/Runtime/Process/ProcessManager.h"

#include <algorithm>

namespace ZorvGame::Core::Runtime::Process {

ProcessManager::ProcessManager() {
  processes.reserve(kProcessRoom);
  toRemove.reserve(kQueueRoom);
  toStart.reserve(kQueueRoom);
}

// One that finished earlier in this step is no longer to be dropped at its end.
void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
  if (!process) return;
  toRemove.erase(std::remove(toRemove.begin(), toRemove.end(), process), toRemove.end());
  if (!IsListed(*process)) processes.push_back(process);
  process->Start();
}

bool ProcessManager::IsListed(const Process& process) const {
  return std::any_of(processes.begin(), processes.end(),
                     [&process](const std::shared_ptr<Process>& listed) { return listed.get() == &process; });
}

// Processes launched during the walk join it and are stepped in this step too.
void ProcessManager::UpdateProcesses(float dt) {
  for (std::size_t i = 0; i < processes.size(); ++i) {
    const std::shared_ptr<Process> process = processes[i];
    process->Update(dt);
    if (process->State() == ProcessState::CANCELLED) CancelProcess(process);
    else if (process->State() == ProcessState::TERMINATED) TerminateProcess(process);
  }
  RemoveFinished();
  StartAttached();
}

// A process cancelled while it terminates (its target went away) is dropped
// without its callback or its attached processes; one launched again from its
// callback stays.
void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process) {
  process->OnTerminate();
  if (process->State() == ProcessState::CANCELLED) {
    CancelProcess(process);
    return;
  }
  process->InvokeTerminateCallback();
  if (process->State() == ProcessState::CANCELLED) CancelProcess(process);
  if (process->State() != ProcessState::TERMINATED) return;
  toRemove.push_back(process);
  toStart.insert(toStart.end(), process->Attached().begin(), process->Attached().end());
}

void ProcessManager::CancelProcess(const std::shared_ptr<Process>& process) { toRemove.push_back(process); }

void ProcessManager::PauseProcesses(bool isPause) {
  for (std::size_t i = 0; i < processes.size(); ++i) {
    const std::shared_ptr<Process> process = processes[i];
    const ProcessState state = process->State();
    if (state != ProcessState::TERMINATED && state != ProcessState::CANCELLED) process->Pause(isPause);
  }
}

void ProcessManager::RemoveFinished() {
  for (const std::shared_ptr<Process>& finished : toRemove) {
    const auto found = std::find(processes.begin(), processes.end(), finished);
    if (found != processes.end()) processes.erase(found);
  }
  toRemove.clear();
}

// Attached processes begin in the step their predecessor finished and are
// first stepped in the next one.
void ProcessManager::StartAttached() {
  for (std::size_t i = 0; i < toStart.size(); ++i) LaunchProcess(toStart[i]);
  toStart.clear();
}

}  // namespace ZorvGame::Core::Runtime::Process
