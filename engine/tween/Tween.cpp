/*
 * Maps elapsed time to a delay, a round and a position within that round, and hands the position
 * to the subclass through ApplyAt. The tween system and a parent sequence both move a tween
 * through Goto, which passes to Finish once all rounds are played; Kill ends it and drops its
 * callbacks. ApplyAt and the callbacks can kill the tween, so killed_ is checked again after them
 * before more is done.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Easing.h"

namespace engine {

// fmax also turns a NaN duration into 0.
Tween::Tween(float duration) : duration_(std::fmax(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? kInfiniteLoops : std::max(loops, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::fmax(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  target_.Reset(target);
  // Kept apart from the handle so that PartsAlive can tell a tween that never had a target from
  // one whose target is gone.
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::SetRelative(bool /*relative*/) { return *this; }

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

float Tween::FullLength() const { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }

bool Tween::IsAlive(const Object* object) { return object && !object->IsBeingDestroyed(); }

bool Tween::PartsAlive() const { return !hasTarget_ || IsAlive(target_.Get()); }

float Tween::EasedProgress(float position) const {
  // A zero-length tween is at its end at once, and the division below is avoided.
  if (duration_ <= 0.0f) return 1.0f;
  return Easing::Evaluate(ease_, position / duration_);
}

void Tween::Invoke(const Callback& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("A tween's ") + what + " callback failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("A tween's ") + what + " callback failed");
  }
}

bool Tween::IsBackwards(int round) const { return loopType_ == LoopType::Yoyo && round % 2 == 1; }

float Tween::RoundPosition(int round, float local) const { return IsBackwards(round) ? duration_ - local : local; }

void Tween::FinishRound(int round) { ApplyAt(IsBackwards(round) ? 0.0f : duration_, !IsBackwards(round)); }

void Tween::Goto(float elapsed) {
  // A nested tween may move again after completing, because its sequence can play backwards or
  // repeat.
  if (killed_ || (completed_ && !nested_)) return;
  elapsed_ = elapsed;
  if (elapsed < delay_) return;
  const float played = elapsed - delay_;
  const bool endless = loops_ < 0 && duration_ > 0.0f;
  const float total = duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
  if (!endless && played >= total) {
    Finish();
    return;
  }
  // A round's end belongs to that round, so a step landing on it shows the end value.
  const int round = played > 0.0f ? static_cast<int>(std::ceil(played / duration_)) - 1 : 0;
  // With a delay of 1 and two Yoyo rounds of 2 seconds, elapsed 3.5 gives played 2.5, round 1 and
  // local 0.5, shown at position 1.5. The round being left is first brought to its end; rounds
  // skipped in between are not played.
  if (round_ >= 0 && round != round_) {
    FinishRound(round_);
    if (killed_) return;
    BeginRound(IsBackwards(round) ? duration_ : 0.0f);
  }
  round_ = round;
  const float local = played - static_cast<float>(round) * duration_;
  ApplyAt(RoundPosition(round, local), !IsBackwards(round));
  if (killed_) return;
  Invoke(onUpdate_, "update");
}

void Tween::Finish() {
  const int lastRound = loops_ < 0 ? 0 : loops_ - 1;
  if (round_ >= 0 && round_ != lastRound) {
    FinishRound(round_);
    if (killed_) return;
  }
  round_ = lastRound;
  FinishRound(lastRound);
  if (killed_) return;
  // A sequence may bring the same child to its end more than once; onComplete_ runs only the first
  // time until Rewind clears the flag.
  const bool first = !completed_;
  completed_ = true;
  Invoke(onUpdate_, "update");
  if (killed_ || !first) return;
  Invoke(onComplete_, "complete");
}

void Tween::Rewind() {
  completed_ = false;
  round_ = -1;
  elapsed_ = 0.0f;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (!PartsAlive()) {
    KillSilently();  // its callbacks belong to what is gone
    return;
  }
  if (complete && !completed_) Finish();
  if (killed_) return;
  // Set before the callback runs, so a Kill from inside it returns at once.
  killed_ = true;
  const Callback onKill = std::move(onKill_);
  ClearCallbacks();
  Invoke(onKill, "kill");
}

void Tween::KillSilently() {
  if (killed_) return;
  killed_ = true;
  ClearCallbacks();
}

void Tween::ClearCallbacks() {
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
}

}  // namespace engine
