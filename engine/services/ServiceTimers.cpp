/*
 * Holds delayed work until both its frame count and its time have run out.
 */
#include "engine/services/ServiceTimers.h"

#include <algorithm>

namespace engine {

void ServiceTimers::After(int frames, double seconds, std::function<void()> work) {
  pending_.push_back({std::max(0, frames), now_ + std::max(0.0, seconds), std::move(work)});
}

void ServiceTimers::Advance(double realSeconds, bool frameStarted) {
  // Time never runs backwards, so callers that count only frames can pass 0.
  now_ = std::max(now_, realSeconds);
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  for (Pending& p : pending_) {
    if (frameStarted && p.framesLeft > 0) --p.framesLeft;
    (p.framesLeft == 0 && p.dueAt <= now_ ? due : waiting).push_back(std::move(p));
  }
  // The waiting list is put back before any work runs, so work that calls After adds to the new
  // list and its entry is kept.
  pending_ = std::move(waiting);
  for (Pending& p : due) p.work();
}

}  // namespace engine
