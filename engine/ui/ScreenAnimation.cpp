/*
 * Fades an object in and out through the alpha of its canvas group, adding the group if it has
 * none. Show and Hide record the wanted state in visible_ at once, stop the running tween and
 * start another, or jump straight to the end when instant. Repeating a call for the current state
 * only completes or tidies up. Both fades run in real time and raise the finish event from their
 * completion callback.
 */
#include "engine/ui/ScreenAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// animation_ is left out: its callbacks point at the other object, and the copy starts with no
// tween of its own.
ScreenAnimation::ScreenAnimation(const ScreenAnimation& other)
    : Behaviour(other),
      inDuration(other.inDuration),
      outDuration(other.outDuration),
      inDelay(other.inDelay),
      disableWhenHidden(other.disableWhenHidden),
      onInAnimationStart(other.onInAnimationStart),
      onInAnimationFinish(other.onInAnimationFinish),
      onOutAnimationStart(other.onOutAnimationStart),
      onOutAnimationFinish(other.onOutAnimationFinish),
      visible_(other.visible_) {}

Canvas* ScreenAnimation::canvas() const { return GetComponentInParent<Canvas>(); }

CanvasGroup& ScreenAnimation::Group() {
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) return *group;
  return *gameObject()->AddComponent<CanvasGroup>();
}

void ScreenAnimation::SetShown(float alpha, bool blocks) {
  CanvasGroup& group = Group();
  group.alpha = alpha;
  group.blocksRaycasts = blocks;
}

void ScreenAnimation::StopAnimation() {
  if (animation_) animation_->Kill();
  animation_.reset();
}

void ScreenAnimation::Raise(UiEvent<>& event) {
  if (!IsPendingDestroy()) event.Invoke();
}

TweenPtr ScreenAnimation::FadeTo(float alpha, float duration) {
  CanvasGroup* group = &Group();
  // No start alpha is passed; the getter supplies it, so hiding halfway through a fade-in goes on
  // from there.
  auto fade = Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
  fade->SetTarget(group);
  return fade;
}

void ScreenAnimation::Show(bool instantAction) { ShowAfter(inDelay, instantAction); }

void ScreenAnimation::PlayInAnimation() { ShowAfter(0.0f, false); }

void ScreenAnimation::ShowAfter(float delay, bool instantAction) {
  if (visible_) {
    // Already shown or on its way: an instant call just finishes the running fade.
    if (instantAction && IsAnimating()) animation_->Complete();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    return;
  }
  StopAnimation();
  visible_ = true;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // Stops pointers from the beginning of the delay, before the fade has started.
  Group().blocksRaycasts = true;
  if (instantAction) {
    Raise(onInAnimationStart);
    SetShown(1.0f, true);
    Raise(onInAnimationFinish);
    return;
  }
  auto sequence = Tweens::NewSequence();
  sequence->AppendInterval(delay);
  // Placed after the interval, so the start event waits for the delay.
  sequence->AppendCallback([this] { Raise(onInAnimationStart); });
  sequence->Append(FadeTo(1.0f, inDuration));
  sequence->SetRealTime().SetTarget(this);
  sequence->OnComplete([this] { Raise(onInAnimationFinish); });
  animation_ = sequence;
}

void ScreenAnimation::Hide(bool instantAction, bool shouldDisable) {
  if (!visible_) {
    if (instantAction && IsAnimating()) animation_->Complete();
    // Covers an earlier hide that left the object active. During a fade nothing happens here, and
    // the flag given to the first call decides.
    if (shouldDisable && !IsAnimating() && gameObject()->activeSelf()) gameObject()->SetActive(false);
    return;
  }
  StopAnimation();
  visible_ = false;
  // Lets pointers through while the object is still fading out.
  Group().blocksRaycasts = false;
  Raise(onOutAnimationStart);
  if (instantAction) {
    SetShown(0.0f, false);
    FinishHiding(shouldDisable);
    return;
  }
  TweenPtr fade = FadeTo(0.0f, outDuration);
  fade->SetRealTime().SetTarget(this);
  fade->OnComplete([this, shouldDisable] { FinishHiding(shouldDisable); });
  animation_ = fade;
}

void ScreenAnimation::FinishHiding(bool shouldDisable) {
  Raise(onOutAnimationFinish);
  // A finish listener may have called Show again, and the object must then stay active.
  if (shouldDisable && !visible_ && !IsPendingDestroy()) gameObject()->SetActive(false);
}

}  // namespace engine
