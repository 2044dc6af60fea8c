#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Canvas;
class CanvasGroup;

// Shows and hides a screen panel: the in-animation fades its canvas group in
// over inDuration after inDelay, the out-animation fades it out over
// outDuration, both on real time, or either at once when instant. While hidden
// the panel lets pointers through; hidden with shouldDisable, its object is
// deactivated once the out-animation ends (showing activates it again).
// Showing a visible panel, or hiding a hidden one, plays nothing. Show and
// Hide work before the component has woken (a copy hidden as it is made).
class ScreenAnimation : public Behaviour {
  ENGINE_BEHAVIOUR(ScreenAnimation, "Engine.UI.ScreenAnimation")

 public:
  float inDuration = 0.3f;
  float outDuration = 0.2f;
  float inDelay = 0.0f;
  bool disableWhenHidden = false;
  UiEvent<> onInAnimationStart;
  UiEvent<> onInAnimationFinish;
  UiEvent<> onOutAnimationStart;
  UiEvent<> onOutAnimationFinish;

  ScreenAnimation() = default;
  ScreenAnimation(const ScreenAnimation& other);

  virtual void Show(bool instantAction);
  virtual void Hide(bool instantAction, bool shouldDisable);
  // Plays the in-animation now, without the in-delay (for a panel that has
  // waited that delay itself).
  void PlayInAnimation();
  bool isVisible() const { return visible_; }
  bool IsAnimating() const { return animation_ && animation_->IsActive(); }
  // The canvas the panel is drawn on.
  Canvas* canvas() const;
  // Runs when the component starts.
  virtual void SetupElement() {}

  void Start() override { SetupElement(); }
  void OnDestroy() override { StopAnimation(); }

 private:
  CanvasGroup& Group();
  void SetShown(float alpha, bool blocks);
  void StopAnimation();
  void Raise(UiEvent<>& event);
  void FinishHiding(bool shouldDisable);
  TweenPtr FadeTo(float alpha, float duration);
  void ShowAfter(float delay, bool instantAction);

  bool visible_ = true;
  TweenPtr animation_;
};

}  // namespace engine
