#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline. Append places at the end,
// Join beside the last one appended or inserted, Insert at a given time. A
// tween placed in a sequence is run by it alone.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0.0f) {}

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float at, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 protected:
  void ApplyAt(float position, bool forward) override;
  void BeginRound(float position) override;
  bool PartsAlive() const override;
  void ReleaseParts() override;

 private:
  struct Part {
    TweenPtr tween;
    float at;
  };
  struct Call {
    Callback callback;
    float at;
  };

  bool Adopt(const TweenPtr& tween);
  void Place(const TweenPtr& tween, float at);
  void RunCallbacks(float from, float to, bool forward);

  std::vector<Part> parts_;
  std::vector<Call> calls_;
  float lastPlaced_ = 0.0f;
  float position_ = -1.0f;  // before the first position of this round
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
