#pragma once

#include "core/Runtime/Process/MulticastCallback.h"
#include "core/Runtime/Process/Process.h"

namespace ZorvGame::Core::Runtime::Process {

// A count-down whose pause only holds it on the iPhone; elsewhere the pause
// flag changes nothing and the count goes on.
class CountDownProcessPause : public Process {
 public:
  using OnTimeUpdate = MulticastCallback<int>;

  CountDownProcessPause(int startNumber, int endNumber) { SetInfo(startNumber, endNumber); }

  void SetInfo(int startNumber, int endNumber);
  OnTimeUpdate& TimeUpdateCallback() { return timeUpdateCallback_; }
  int Current() const { return current_; }

  void Update(float dt) override;
  void Pause(bool isPause) override { isPause_ = isPause; }
  void OnBegin() override;
  void OnTerminate() override { current_ = endNumber_; }

 protected:
  virtual void TimedUpdate() { timeUpdateCallback_.Invoke(current_); }

 private:
  static constexpr bool PauseHolds();

  int startNumber_ = 0;
  int endNumber_ = 0;
  int current_ = 0;
  float timer_ = 0.0f;
  bool isPause_ = false;
  OnTimeUpdate timeUpdateCallback_;
};

}  // namespace ZorvGame::Core::Runtime::Process
