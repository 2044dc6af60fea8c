#pragma once

#include <functional>
#include <string>

#include "engine/loop/EngineSystem.h"
#include "engine/services/ServiceTimers.h"

namespace engine {

// The store's in-app review flow, standing in: preparing and launching are
// operations that complete a set number of frames later, as scripted.
class StoreReview : public EngineSystem {
 public:
  // What a prepared review is: launch needs one to succeed.
  struct Info {
    int id = 0;
  };
  using RequestDone = std::function<void(bool ok, Info info, const std::string& error)>;
  using LaunchDone = std::function<void(bool ok, const std::string& error)>;

  static StoreReview& Current();

  bool requestSucceeds = true;
  bool launchSucceeds = true;
  int framesToComplete = 1;

  void RequestReviewFlow(RequestDone done);
  // An info of 0 (none prepared) fails.
  void LaunchReviewFlow(Info info, LaunchDone done);
  int requests() const { return requests_; }
  int launches() const { return launches_; }

  void OnFrameStart() override { timers_.Advance(0.0, true); }

 private:
  ServiceTimers timers_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace engine
