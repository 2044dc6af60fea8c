#pragma once

#include "core/Runtime/Process/Sample/GraphicLike.h"
#include "core/Runtime/Process/Sample/InterpolateProcess.h"
#include "engine/object/Handle.h"

namespace ZorvGame::Core::Runtime::Process {

// Fades a graphic's alpha, by default from 1 down to 0, keeping its red, green and
// blue. It cancels itself once the graphic is gone.
template <GraphicLike TGraphic>
class FadeInProcess : public InterpolateProcess {
 public:
  FadeInProcess(float duration, TGraphic* graphic) : FadeInProcess(duration, graphic, 1.0f, 0.0f) {}
  FadeInProcess(float duration, TGraphic* graphic, bool fromCurrentAlpha)
      : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), 0.0f) {}
  FadeInProcess(float duration, TGraphic* graphic, float endAlpha)
      : FadeInProcess(duration, graphic, 1.0f, endAlpha) {}
  FadeInProcess(float duration, TGraphic* graphic, float startAlpha, float endAlpha)
      : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(graphic) {}
  FadeInProcess(float duration, TGraphic* graphic, float endAlpha, bool fromCurrentAlpha)
      : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), endAlpha) {}

 protected:
  void TimeUpdated() override {
    TGraphic* graphic = graphic_.Get();
    if (!graphic) {
      Cancel();
      return;
    }
    graphic->SetColor(engine::Color(graphic->color()).WithAlpha(CurrentValue()));
  }

 private:
  static float StartAlpha(TGraphic* graphic, bool fromCurrentAlpha) {
    return fromCurrentAlpha && graphic ? engine::Color(graphic->color()).a : 1.0f;
  }

  engine::Handle<TGraphic> graphic_;
};

}  // namespace ZorvGame::Core::Runtime::Process
