#pragma once

#include <cstdint>
#include <optional>

#include "core/Runtime/Process/MulticastCallback.h"
#include "core/Runtime/Process/Process.h"

namespace ZorvGame::Core::Runtime::Process {

// Counts whole numbers down once a second, reporting each one. Time spent
// with the game paused still counts: on resume the count drops by the whole
// seconds the pause lasted, measured on the tamper-resistant clock.
class CountDownProcess : public Process {
 public:
  using OnTimeUpdate = MulticastCallback<int>;

  CountDownProcess(int startNumber, int endNumber) { SetInfo(startNumber, endNumber); }

  void SetInfo(int startNumber, int endNumber);
  OnTimeUpdate& TimeUpdateCallback() { return timeUpdateCallback_; }
  int Current() const { return current_; }

  void Update(float dt) override;
  void Pause(bool isPause) override;
  void OnBegin() override;
  void OnTerminate() override;

 protected:
  virtual void TimedUpdate() { timeUpdateCallback_.Invoke(current_); }

 private:
  void CatchUpPause();

  int startNumber_ = 0;
  int endNumber_ = 0;
  int current_ = 0;
  float timer_ = 0.0f;
  std::optional<std::int64_t> pauseStart_;
  OnTimeUpdate timeUpdateCallback_;
};

}  // namespace ZorvGame::Core::Runtime::Process
