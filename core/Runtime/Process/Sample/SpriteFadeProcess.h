#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Runtime/Process/Process.h"
#include "core/Runtime/Process/Sample/DelayedTimeline.h"
#include "core/Runtime/Process/Sample/GraphicLike.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"

namespace ZorvGame::Core::Runtime::Process {

// Fades a sprite from its alpha at set-up to a target alpha after a delay,
// turning its colour white. It cancels itself once the sprite is gone.
template <GraphicLike TSprite>
class SpriteFadeProcess : public Process {
 public:
  using Completed = std::function<void()>;

  void SetInfo(TSprite* sprite, float toAlpha, float duration, float delay, Completed onCompleted) {
    sprite_ = sprite;
    fromAlpha_ = sprite ? engine::Color(sprite->color()).a : 0.0f;
    toAlpha_ = toAlpha;
    onCompleted_ = std::move(onCompleted);
    timeline_.Set(duration, delay);
    ClearAttached();
  }

  void Reset() { timeline_.Restart(); }

  void Update(float dt) override {
    switch (timeline_.Advance(dt)) {
      case DelayedTimeline::Step::Delaying: return;
      case DelayedTimeline::Step::Finished: Terminate(); return;
      case DelayedTimeline::Step::Running: TimeUpdated(); return;
    }
  }
  void Pause(bool /*isPause*/) override {}
  void OnBegin() override { timeline_.Restart(); }
  // Lands on the target alpha; with the sprite gone it cancels instead and
  // does not report completion.
  void OnTerminate() override {
    timeline_.Finish();
    TimeUpdated();
    if (State() != ProcessState::CANCELLED && onCompleted_) onCompleted_();
  }

 private:
  void TimeUpdated() {
    TSprite* sprite = sprite_.Get();
    if (!sprite) {
      Cancel();
      return;
    }
    const float alpha = fromAlpha_ + (toAlpha_ - fromAlpha_) * std::clamp(timeline_.Portion(), 0.0f, 1.0f);
    sprite->SetColor(engine::Color::White().WithAlpha(alpha));
  }

  engine::Handle<TSprite> sprite_;
  float fromAlpha_ = 0.0f;
  float toAlpha_ = 0.0f;
  Completed onCompleted_;
  DelayedTimeline timeline_;
};

}  // namespace ZorvGame::Core::Runtime::Process
