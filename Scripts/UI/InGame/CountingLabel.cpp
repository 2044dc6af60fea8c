/*
 * Runs a change of number in two stages: a delayed call, then a size-and-colour sequence beside an
 * integer tween that starts from the number last written. Bind, Show and CountTo each begin with
 * Stop, so one change runs at a time. The callbacks hold this, so the destructor stops them too.
 */
#include "Scripts/UI/InGame/CountingLabel.h"

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

CountingLabel::CountingLabel(const CountingLabel& other)
    : label_(other.label_),
      baseColour_(other.baseColour_),
      pulseColour_(other.pulseColour_),
      format_(other.format_),
      shown_(other.shown_) {}

CountingLabel::~CountingLabel() { Stop(); }

void CountingLabel::Bind(engine::Text* label, engine::Color pulseColour, Format format) {
  // Comes before the label is replaced, so a pulse in progress is undone on the old label in its
  // old colour.
  Stop();
  label_ = label;
  if (label) baseColour_ = label->color;
  pulseColour_ = pulseColour;
  format_ = std::move(format);
}

void CountingLabel::Show(int value) {
  Stop();
  Write(value);
}

void CountingLabel::CountTo(int value) {
  Stop();
  engine::Text* label = label_.Get();
  if (!label) return;
  delay_ = engine::Tweens::DelayedCall(kDelay, [this, value] { StartPulse(value); });
  delay_->SetTarget(label);
}

void CountingLabel::StartPulse(int target) {
  engine::Text* label = label_.Get();
  if (!label) return;
  engine::Transform& transform = *label->transform();
  pulse_ = engine::Tweens::NewSequence();
  pulse_->Append(engine::Tweens::Scale(transform, kPulseScale, kPulseTime))
      .Join(engine::UiTweens::ColorTo(*label, pulseColour_, kPulseTime))
      .AppendInterval(kHoldTime)
      .Append(engine::Tweens::Scale(transform, 1.0f, kPulseTime))
      .Join(engine::UiTweens::ColorTo(*label, baseColour_, kPulseTime));
  pulse_->SetTarget(label);
  // The count ends after 0.5 s, inside the hold that lasts from 0.2 to 0.7 s, so the final number
  // is read at full size.
  count_ = engine::Tweens::Int(shown_, target, kCountTime, [this](int value) { Write(value); });
  count_->SetEase(engine::Ease::OutQuad).SetTarget(label);
}

// A pulse cut short leaves the label at its own size and colour.
void CountingLabel::Stop() {
  // Read first, because pulse_ is cleared below.
  const bool pulsing = pulse_ && pulse_->IsActive();
  if (delay_) delay_->Kill();
  if (pulse_) pulse_->Kill();
  if (count_) count_->Kill();
  delay_.reset();
  pulse_.reset();
  count_.reset();
  engine::Text* label = label_.Get();
  if (!pulsing || !label) return;
  label->transform()->SetLocalScale(engine::Vector3::One());
  label->color = baseColour_;
}

void CountingLabel::Write(int value) {
  shown_ = value;
  if (engine::Text* label = label_.Get()) label->text = format_ ? format_(value) : std::to_string(value);
}
