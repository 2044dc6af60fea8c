#pragma once

#include <memory>
#include <vector>

#include "core/Runtime/Process/Process.h"

namespace ZorvGame::Core::Runtime::Process {

// Steps every running process, drops the finished ones and then starts the
// processes attached to those that terminated.
class ProcessManager {
 public:
  ProcessManager();

  // Starts the process. One already running is started again, not listed twice.
  void LaunchProcess(std::shared_ptr<Process> process);
  void UpdateProcesses(float dt);
  void TerminateProcess(const std::shared_ptr<Process>& process);
  void CancelProcess(const std::shared_ptr<Process>& process);
  void PauseProcesses(bool isPause);

  const std::vector<std::shared_ptr<Process>>& Processes() const { return processes; }

 private:
  static constexpr std::size_t kProcessRoom = 100;
  static constexpr std::size_t kQueueRoom = 20;

  bool IsListed(const Process& process) const;
  void RemoveFinished();
  void StartAttached();

  std::vector<std::shared_ptr<Process>> processes;
  std::vector<std::shared_ptr<Process>> toRemove;
  std::vector<std::shared_ptr<Process>> toStart;
};

}  // namespace ZorvGame::Core::Runtime::Process
