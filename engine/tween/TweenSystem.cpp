/*
 * Keeps the list of tweens and steps it once per frame. OnTweens advances the entries that were
 * there when the pass began, then a sweep drops dead tweens and those taken over by a sequence,
 * which holds them itself. Callbacks run in the middle of this and may add or kill tweens, so the
 * list is shortened only after the stepping is over.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

TweenSystem& TweenSystem::Current() { return Engine::Current().System<TweenSystem>(); }

void TweenSystem::Add(const TweenPtr& tween) {
  if (tween) tweens_.push_back(tween);
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  // Collected first, because Kill runs callbacks that may add tweens and move the list.
  std::vector<TweenPtr> matching;
  for (const TweenPtr& tween : tweens_)
    if (tween->IsActive() && !tween->nested_ && tween->HasTarget() && tween->Target() == target) matching.push_back(tween);
  for (const TweenPtr& tween : matching) tween->Kill(complete);
  return static_cast<int>(matching.size());
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const TweenPtr& t) {
    return t->IsActive() && !t->nested_ && t->HasTarget() && t->Target() == target;
  });
}

std::size_t TweenSystem::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->IsActive() && !t->nested_; }));
}

void TweenSystem::OnTweens() {
  const TimeState& time = Engine::Current().time();
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenPtr tween = tweens_[i];  // a callback may add tweens and move the list
    Step(tween, time.deltaTime, time.unscaledDeltaTime);
  }
  std::erase_if(tweens_, [](const TweenPtr& t) {
    if (t->nested_) return true;
    if (t->IsActive()) return false;
    t->ReleaseParts();  // a sequence's callbacks may hold the sequence itself
    return true;
  });
}

void TweenSystem::Step(const TweenPtr& tween, float scaled, float real) {
  if (!tween->IsActive() || tween->nested_) return;
  // With its target gone the tween ends without callbacks, before a setter can touch the lost
  // object.
  if (!tween->PartsAlive()) {
    tween->KillSilently();
    return;
  }
  try {
    tween->Advance(tween->IsRealTime() ? real : scaled);
    // onKill_ thus follows onComplete_ in the same step, and the sweep drops the tween in this
    // frame.
    if (tween->IsComplete()) tween->Kill();
  } catch (const std::exception& e) {
    Log::Error(std::string("A tween failed and was killed: ") + e.what());
    tween->KillSilently();
  } catch (...) {
    Log::Error("A tween failed and was killed");
    tween->KillSilently();
  }
}

}  // namespace engine
