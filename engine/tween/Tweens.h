#pragma once

#include <functional>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAxis.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;
class Transform;

// Makes tweens and hands them to the running tween system. Transform and
// widget tweens take what they move as their target, so they die with it; a
// value tween or delayed call whose callbacks touch a scene object should be
// given that object (SetTarget) for the same reason.
class Tweens {
 public:
  using FloatTween = std::shared_ptr<ValueTween<float>>;
  using IntTween = std::shared_ptr<ValueTween<int>>;
  using VectorTween = std::shared_ptr<ValueTween<Vector3>>;
  using RotationTween = std::shared_ptr<ValueTween<Quaternion>>;

  // from -> to, each step handing the value to onStep.
  static FloatTween Float(float from, float to, float duration, std::function<void(float)> onStep);
  // Steps hand the rounded value.
  static IntTween Int(int from, int to, float duration, std::function<void(int)> onStep);
  // A float read and written through accessors; the start is read when it starts.
  static FloatTween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

  static VectorTween Move(Transform& transform, Vector3 end, float duration);
  static VectorTween LocalMove(Transform& transform, Vector3 end, float duration);
  // One local coordinate; with SetRelative, end is an offset from the start.
  static FloatTween LocalMoveAxis(Transform& transform, TweenAxis axis, float end, float duration);
  static TweenPtr Rotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
  static TweenPtr LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
  static RotationTween LocalRotateQuaternion(Transform& transform, Quaternion end, float duration);
  static VectorTween Scale(Transform& transform, Vector3 end, float duration);
  static VectorTween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3::One() * end, duration); }
  // The local scale kicks by punch and swings back to where it was, vibrato
  // times; elasticity 0..1 is how far each swing passes the start.
  static VectorTween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

  // fn after delay seconds; real time unless realTime is false.
  static TweenPtr DelayedCall(float delay, Tween::Callback fn, bool realTime = true);
  static SequencePtr NewSequence();

  static int KillTweensOf(const Object* target, bool complete = false);
  static bool IsTweening(const Object* target);

  // Puts a tween made elsewhere (a widget's own tween) into the running system.
  template <typename T>
  static std::shared_ptr<T> Run(std::shared_ptr<T> tween) {
    TweenSystem::Current().Add(tween);
    return tween;
  }
};

}  // namespace engine
