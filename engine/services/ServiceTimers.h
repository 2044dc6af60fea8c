#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Work a service has promised for later: due after a number of frames and a
// number of real seconds, then queued on the main thread.
class ServiceTimers {
 public:
  void After(int frames, double seconds, std::function<void()> work);
  // Runs whatever is due; a frame went by when frameStarted.
  void Advance(double realSeconds, bool frameStarted);
  bool Empty() const { return pending_.empty(); }

 private:
  struct Pending {
    int framesLeft;
    double dueAt;
    std::function<void()> work;
  };
  std::vector<Pending> pending_;
  double now_ = 0.0;
};

}  // namespace engine
