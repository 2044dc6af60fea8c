#pragma once

#include <functional>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Sequence;
class TweenSystem;

// A timed change run by the tween system: its clock (scaled or real), delay,
// ease, loops and callbacks. Game code keeps it through a shared pointer; a
// killed tween stays a valid object that reads as not active.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  static constexpr int kInfiniteLoops = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // loops: rounds to play, kInfiniteLoops (or any negative) for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Real time ignores the game's time scale.
  Tween& SetRealTime(bool realTime = true);
  // Ties the tween to an object: killed by KillTweensOf, and killed without
  // any further callback once the object is destroyed.
  Tween& SetTarget(Object* target);
  // The end value counts from the start value (value tweens only).
  virtual Tween& SetRelative(bool relative = true);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Stops the tween; with complete, it first jumps to its end (and completes).
  // Safe to call at any time, from its own callbacks too, and more than once.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return completed_; }
  bool IsRealTime() const { return realTime_; }
  Ease ease() const { return ease_; }
  float Duration() const { return duration_; }
  int Loops() const { return loops_; }
  // Delay plus every round; infinite loops count as one round.
  float FullLength() const;
  Object* Target() const { return target_.Get(); }
  bool HasTarget() const { return hasTarget_; }

  // Live and not waiting to be destroyed.
  static bool IsAlive(const Object* object);

 protected:
  explicit Tween(float duration);

  // Puts the tween at a position inside one round (0..Duration()).
  virtual void ApplyAt(float position, bool forward) = 0;
  // A new round begins at the given position (Restart: 0, Yoyo back: Duration()).
  virtual void BeginRound(float /*position*/) {}
  // Every object the tween (and what it holds) acts on is alive.
  virtual bool PartsAlive() const;
  // Drops what the tween holds once it is dead and nothing runs it.
  virtual void ReleaseParts() {}
  void SetDuration(float duration) { duration_ = duration; }
  bool Started() const { return started_; }
  void MarkStarted() { started_ = true; }
  float EasedProgress(float position) const;
  static void Invoke(const Callback& callback, const char* what);

 private:
  friend class Sequence;
  friend class TweenSystem;

  // Moves the tween to elapsed seconds of its own timeline (delay included).
  void Goto(float elapsed);
  void Advance(float deltaTime) { Goto(elapsed_ + deltaTime); }
  void FinishRound(int round);
  bool IsBackwards(int round) const;
  float RoundPosition(int round, float local) const;
  void Finish();
  void KillSilently();
  void ClearCallbacks();
  void Rewind();

  float duration_;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool realTime_ = false;
  Handle<Object> target_;
  bool hasTarget_ = false;
  Callback onUpdate_;
  Callback onComplete_;
  Callback onKill_;
  float elapsed_ = 0.0f;
  int round_ = -1;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
