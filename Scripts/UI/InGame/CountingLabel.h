#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// A label that shows a whole number and, on a change, pulses in a colour and
// counts to the new number. The number shown is kept here, so the label's text
// is only ever written; a change during a running count stops it and counts
// on from the number it had reached.
class CountingLabel {
 public:
  using Format = std::function<std::string(int)>;

  // Seconds on real time before a change starts to show.
  static constexpr float kDelay = 1.0f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseTime = 0.2f;
  static constexpr float kHoldTime = 0.5f;
  static constexpr float kCountTime = 0.5f;

  CountingLabel() = default;
  // A copy (a copied panel) shows the same label but runs none of the original's tweens.
  CountingLabel(const CountingLabel& other);
  CountingLabel& operator=(const CountingLabel&) = delete;
  ~CountingLabel();

  // Takes the label's colour now as the one every pulse returns to.
  void Bind(engine::Text* label, engine::Color pulseColour, Format format);
  // Writes the number at once, ending any running pulse or count.
  void Show(int value);
  void CountTo(int value);

  int shown() const { return shown_; }

 private:
  void Stop();
  void StartPulse(int target);
  void Write(int value);

  engine::Handle<engine::Text> label_;
  engine::Color baseColour_;
  engine::Color pulseColour_;
  Format format_;
  int shown_ = 0;
  engine::TweenPtr delay_;
  engine::SequencePtr pulse_;
  engine::TweenPtr count_;
};
