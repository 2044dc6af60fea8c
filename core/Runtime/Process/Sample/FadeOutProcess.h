#pragma once

#include "core/Runtime/Process/Sample/GraphicLike.h"
#include "core/Runtime/Process/Sample/InterpolateProcess.h"
#include "engine/object/Handle.h"

namespace ZorvGame::Core::Runtime::Process {

// Fades a graphic's alpha, by default from 0 up to 1, keeping its red, green and
// blue. It cancels itself once the graphic is gone.
template <GraphicLike TGraphic>
class FadeOutProcess : public InterpolateProcess {
 public:
  FadeOutProcess(float duration, TGraphic* graphic) : FadeOutProcess(duration, graphic, 0.0f, 1.0f) {}
  FadeOutProcess(float duration, TGraphic* graphic, bool fromCurrentAlpha)
      : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), 1.0f) {}
  FadeOutProcess(float duration, TGraphic* graphic, float endAlpha)
      : FadeOutProcess(duration, graphic, 0.0f, endAlpha) {}
  FadeOutProcess(float duration, TGraphic* graphic, float startAlpha, float endAlpha)
      : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(graphic) {}
  FadeOutProcess(float duration, TGraphic* graphic, float endAlpha, bool fromCurrentAlpha)
      : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), endAlpha) {}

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
    return fromCurrentAlpha && graphic ? engine::Color(graphic->color()).a : 0.0f;
  }

  engine::Handle<TGraphic> graphic_;
};

}  // namespace ZorvGame::Core::Runtime::Process
