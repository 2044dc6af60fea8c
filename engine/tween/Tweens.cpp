/*
 * Builds ready-made tweens and registers them with the running tween system. The value factories
 * wrap a setter, a mixing function and, where the start must be read, a getter in a ValueTween.
 * Those that move a transform also make it the target. Run only adds the tween to the list, so the
 * caller can still set its ease, loops or delay, or place it in a sequence, before the next tween
 * step.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// Unclamped, so that eases which overshoot carry the value past its end and back.
float MixFloat(const float& a, const float& b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Vector3 MixVector(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Quaternion MixRotation(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }

// a + (b - a) * t rounded half away from zero, held to the int range (eases may
// overshoot). Exact for any ints: t is split into a 24-bit whole number over a
// power of two, so every product fits in 64 bits and nothing is lost to floats.
int MixInt(const int& a, const int& b, float t) {
  if (!(std::fabs(t) < 64.0f)) {
    const double far = static_cast<double>(a) + (static_cast<double>(b) - a) * static_cast<double>(t);
    return far > 0.0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  int exponent = 0;
  // A float carries 24 significant bits, so the fraction times 2^24 is a whole number and the
  // split loses nothing.
  const double fraction = std::frexp(static_cast<double>(t), &exponent);
  const int shift = 24 - exponent;  // t == mantissa / 2^shift, shift >= 18 here
  if (shift >= 60) return a;        // the offset is under 1/16
  const std::int64_t mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 24));
  // The difference is below 2^32 in size and the mantissa below 2^24, so the product stays within
  // 2^56.
  const std::int64_t scaled = (static_cast<std::int64_t>(b) - a) * mantissa;
  const std::int64_t whole = scaled >> shift;  // floor
  const std::int64_t rest = scaled - (whole << shift);
  const std::int64_t half = std::int64_t{1} << (shift - 1);
  std::int64_t value = a + whole;
  // From 0 to 5 at t = 0.5 the floor is 2 and rest equals half, so value becomes 3; from 0 to -5
  // the floor is already -3 and the tie leaves it there.
  if (rest > half || (rest == half && value >= 0)) ++value;
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Gives a reference into v, so callers can read or write the coordinate while v lives.
float& AxisOf(Vector3& v, TweenAxis axis) {
  switch (axis) {
    case TweenAxis::X: return v.x;
    case TweenAxis::Y: return v.y;
    case TweenAxis::Z: return v.z;
  }
  return v.x;
}

// Rises to the punch, then swings about the start with a fading swing;
// the swing to the far side is scaled by elasticity. Zero at both ends.
Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return Vector3::Zero();
  // vibrato counts half waves. With vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75 of the punch
  // and t = 0.75 gives -0.125 of it.
  const float wave = std::sin(t * Mathf::PI * static_cast<float>(vibrato));
  const float swing = wave >= 0.0f ? wave : wave * elasticity;
  return punch * (swing * (1.0f - t));
}
}  // namespace

Tweens::FloatTween Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
  auto tween = std::make_shared<ValueTween<float>>(nullptr, std::move(onStep), to, duration, MixFloat);
  // No getter was passed to read a start from, so it is given here before the tween can run.
  tween->From(from);
  return Run(tween);
}

Tweens::IntTween Tweens::Int(int from, int to, float duration, std::function<void(int)> onStep) {
  auto tween = std::make_shared<ValueTween<int>>(nullptr, std::move(onStep), to, duration, MixInt);
  tween->From(from);
  return Run(tween);
}

Tweens::FloatTween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Run(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end, duration, MixFloat));
}

Tweens::VectorTween Tweens::Move(Transform& transform, Vector3 end, float duration) {
  // The lambdas keep a bare pointer, and SetTarget below guards it: the system checks the target
  // before each step and kills the tween once the transform is being destroyed.
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->position(); },
                                                     [t](Vector3 v) { t->SetPosition(v); }, end, duration, MixVector);
  tween->SetTarget(t);
  return Run(tween);
}

Tweens::VectorTween Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localPosition(); },
                                                     [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, MixVector);
  tween->SetTarget(t);
  return Run(tween);
}

Tweens::FloatTween Tweens::LocalMoveAxis(Transform& transform, TweenAxis axis, float end, float duration) {
  Transform* t = &transform;
  auto getter = [t, axis] {
    Vector3 p = t->localPosition();
    return AxisOf(p, axis);
  };
  auto setter = [t, axis](float value) {
    // Read afresh on each step, so that the other two coordinates keep whatever other code has set
    // meanwhile.
    Vector3 p = t->localPosition();
    AxisOf(p, axis) = value;
    t->SetLocalPosition(p);
  };
  auto tween = std::make_shared<ValueTween<float>>(getter, setter, end, duration, MixFloat);
  tween->SetTarget(t);
  return Run(tween);
}

TweenPtr Tweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  TweenPtr tween;
  // Blending the angles as a plain vector keeps the full turn: from 0 to 270 the halfway mix is
  // 135, while the shortest way would go 90 degrees back.
  if (mode == RotateMode::Euler) {
    tween = std::make_shared<ValueTween<Vector3>>([t] { return t->eulerAngles(); },
                                                  [t](Vector3 v) { t->SetEulerAngles(v); }, eulerDegrees, duration, MixVector);
  } else {
    tween = std::make_shared<ValueTween<Quaternion>>([t] { return t->rotation(); },
                                                     [t](Quaternion q) { t->SetRotation(q); },
                                                     Quaternion::Euler(eulerDegrees), duration, MixRotation);
  }
  tween->SetTarget(t);
  return Run(tween);
}

TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  if (mode == RotateMode::Shortest) return LocalRotateQuaternion(transform, Quaternion::Euler(eulerDegrees), duration);
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localEulerAngles(); },
                                                     [t](Vector3 v) { t->SetLocalEulerAngles(v); }, eulerDegrees,
                                                     duration, MixVector);
  tween->SetTarget(t);
  return Run(tween);
}

Tweens::RotationTween Tweens::LocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Quaternion>>([t] { return t->localRotation(); },
                                                        [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration,
                                                        MixRotation);
  tween->SetTarget(t);
  return Run(tween);
}

Tweens::VectorTween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localScale(); },
                                                     [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, MixVector);
  tween->SetTarget(t);
  return Run(tween);
}

Tweens::VectorTween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  // With 0 the sine would stay at zero and nothing would move.
  vibrato = std::max(vibrato, 1);
  elasticity = Mathf::Clamp01(elasticity);
  // The end value is ignored: the offset is zero at eased 1, so the scale returns to its start.
  // Under the default OutQuad, three quarters of the swings fall in the first half of the time.
  auto mix = [punch, vibrato, elasticity](const Vector3& start, const Vector3&, float eased) {
    return start + PunchOffset(punch, eased, vibrato, elasticity);
  };
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localScale(); },
                                                     [t](Vector3 v) { t->SetLocalScale(v); }, Vector3::Zero(), duration, mix);
  tween->SetTarget(t);
  return Run(tween);
}

// An empty sequence whose length is the delay, with fn as its completion. Even for a delay of 0 or
// less, fn waits for a tween step and does not run inside this call; killing the tween without
// complete drops it.
TweenPtr Tweens::DelayedCall(float delay, Tween::Callback fn, bool realTime) {
  auto sequence = std::make_shared<Sequence>();
  sequence->AppendInterval(delay);
  sequence->SetRealTime(realTime);
  sequence->OnComplete(std::move(fn));
  return Run(sequence);
}

// The sequence is registered while still empty. It must be filled before the next tween step,
// where a duration of 0 would complete and kill it.
SequencePtr Tweens::NewSequence() { return Run(std::make_shared<Sequence>()); }

int Tweens::KillTweensOf(const Object* target, bool complete) { return TweenSystem::Current().KillTweensOf(target, complete); }

bool Tweens::IsTweening(const Object* target) { return TweenSystem::Current().IsTweening(target); }

}  // namespace engine

