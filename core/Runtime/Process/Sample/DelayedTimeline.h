#pragma once

namespace ZorvGame::Core::Runtime::Process {

// The clock of a process that waits out a delay and then runs for a duration.
// A duration of zero or less counts as wholly done.
class DelayedTimeline {
 public:
  enum class Step { Delaying, Running, Finished };

  void Set(float duration, float delay) {
    duration_ = duration;
    delay_ = delay;
    delaying_ = delay > 0.0f;
    t_ = 0.0f;
  }

  // The step the delay ends in restarts the time at 0 and does nothing more.
  Step Advance(float dt) {
    t_ += dt;
    if (delaying_) {
      if (t_ >= delay_) {
        delaying_ = false;
        t_ = 0.0f;
      }
      return Step::Delaying;
    }
    return t_ >= duration_ ? Step::Finished : Step::Running;
  }

  void Restart() { t_ = 0.0f; }
  void Finish() { t_ = duration_; }
  float Portion() const { return duration_ > 0.0f ? t_ / duration_ : 1.0f; }

 private:
  float duration_ = 0.0f;
  float delay_ = 0.0f;
  float t_ = 0.0f;
  bool delaying_ = false;
};

}  // namespace ZorvGame::Core::Runtime::Process
