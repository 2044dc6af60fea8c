/*
 * Simulates the two review steps, each answering through timers_ and then the engine's queue. The
 * Info from a successful request must be passed to the launch.
 */
#include "engine/services/StoreReview.h"

#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"

namespace engine {

StoreReview& StoreReview::Current() { return Engine::Current().System<StoreReview>(); }

void StoreReview::RequestReviewFlow(RequestDone done) {
  ++requests_;
  Trace::Emit("review", {{"step", "request"}});
  const bool ok = requestSucceeds;
  // The running request count serves as the id, so a success has at least 1 and 0 can mean
  // failure.
  const Info info{ok ? requests_ : 0};
  timers_.After(framesToComplete, 0.0, [done = std::move(done), ok, info] {
    Engine::Current().Post([done, ok, info] { done(ok, info, ok ? "" : "review service unavailable"); });
  });
}

void StoreReview::LaunchReviewFlow(Info info, LaunchDone done) {
  ++launches_;
  Trace::Emit("review", {{"step", "launch"}});
  // Decided now, not when the frames have passed.
  const bool ok = launchSucceeds && info.id != 0;
  timers_.After(framesToComplete, 0.0, [done = std::move(done), ok] {
    Engine::Current().Post([done, ok] { done(ok, ok ? "" : "review flow failed"); });
  });
}

}  // namespace engine
