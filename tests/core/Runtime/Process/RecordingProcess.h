#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Runtime/Process/Process.h"

// A process that writes what happens to it into a shared journal and
// terminates (or cancels) itself after a number of steps.
class RecordingProcess : public ZorvGame::Core::Runtime::Process::Process {
 public:
  using Journal = std::vector<std::string>;

  RecordingProcess(std::string name, std::shared_ptr<Journal> journal, int stepsToFinish = -1)
      : name_(std::move(name)), journal_(std::move(journal)), stepsToFinish_(stepsToFinish) {}

  bool cancelInsteadOfTerminating = false;
  bool cancelWhileTerminating = false;

  void Update(float /*dt*/) override {
    Write("update");
    if (stepsToFinish_ < 0 || ++steps_ < stepsToFinish_) return;
    if (cancelInsteadOfTerminating) Cancel();
    else Terminate();
  }
  void Pause(bool isPause) override { Write(isPause ? "pause" : "resume"); }
  void OnBegin() override {
    steps_ = 0;
    Write("begin");
  }
  void OnTerminate() override {
    Write("terminate");
    if (cancelWhileTerminating) Cancel();
  }

  void Write(const std::string& what) { journal_->push_back(name_ + " " + what); }

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  int stepsToFinish_;
  int steps_ = 0;
};
