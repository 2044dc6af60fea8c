/*
 * Plays child tweens and callbacks from one clock. The adding methods pass a tween through Adopt
 * and then Place, which stretches the duration to fit it. The inherited Goto later calls ApplyAt,
 * which gives each child its local time and then runs the callbacks crossed since position_.
 * Children and callbacks may change or kill the sequence as it plays, so the loops go by index and
 * recheck IsActive.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || !tween->IsActive() || tween->nested_ || tween.get() == this) {
    Log::Warning("A sequence was given a tween that is missing, killed or already placed; it was left out");
    return false;
  }
  if (tween->Started()) {
    Log::Warning("A sequence was given a tween that has already started; it was left out");
    return false;
  }
  // Goto would never finish an endless child, so it is cut to one round.
  if (tween->Loops() < 0) tween->SetLoops(1, LoopType::Restart);
  tween->nested_ = true;
  return true;
}

void Sequence::Place(const TweenPtr& tween, float at) {
  parts_.push_back({tween, at});
  lastPlaced_ = at;
  // The child's length is read once, here, so its delay and loops must be set before it is placed.
  SetDuration(std::max(Duration(), at + tween->FullLength()));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween)) Place(tween, Duration());
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (Adopt(tween)) Place(tween, lastPlaced_);
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  if (Adopt(tween)) Place(tween, std::max(at, 0.0f));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(Duration() + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(Duration(), std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  at = std::max(at, 0.0f);
  calls_.push_back({std::move(callback), at});
  SetDuration(std::max(Duration(), at));
  return *this;
}

void Sequence::BeginRound(float position) {
  if (position <= 0.0f) {
    // Below zero, so that a callback at time 0 counts as crossed in a forward round.
    position_ = -1.0f;
    for (Part& part : parts_) part.tween->Rewind();
  } else {
    position_ = position;
  }
}

bool Sequence::PartsAlive() const {
  if (!Tween::PartsAlive()) return false;
  return std::all_of(parts_.begin(), parts_.end(), [](const Part& p) { return !p.tween->IsActive() || p.tween->PartsAlive(); });
}

void Sequence::ReleaseParts() {
  for (Part& part : parts_) part.tween->ReleaseParts();
  parts_.clear();
  calls_.clear();
}

void Sequence::ApplyAt(float position, bool forward) {
  MarkStarted();
  const float previous = position_;
  position_ = position;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const TweenPtr tween = parts_[i].tween;
    const float local = position - parts_[i].at;
    // Going on would clamp local to 0 and start a child whose time has not come.
    if (local < 0.0f && !tween->Started()) continue;
    // A finished child is not applied again, so it does not overwrite a later one that moves the
    // same thing.
    if (tween->IsComplete() && local >= tween->FullLength()) continue;
    tween->Goto(std::clamp(local, 0.0f, tween->FullLength()));
    if (!IsActive()) return;
  }
  RunCallbacks(previous, position, forward);
}

void Sequence::RunCallbacks(float from, float to, bool forward) {
  for (std::size_t i = 0; i < calls_.size() && IsActive(); ++i) {
    const float at = calls_[i].at;
    // The old position is left out: with a callback at 1.0, a step from 0.9 to 1.0 runs it and the
    // next step from 1.0 does not.
    const bool crossed = forward ? (from < at && at <= to) : (to <= at && at < from);
    if (!crossed) continue;
    const Callback callback = calls_[i].callback;
    Invoke(callback, "sequence");
  }
}

}  // namespace engine
