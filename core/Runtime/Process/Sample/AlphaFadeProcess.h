#pragma once

#include "core/Runtime/Process/Sample/GraphicLike.h"
#include "core/Runtime/Process/Sample/InterpolateProcess.h"
#include "engine/object/Handle.h"

namespace ZorvGame::Core::Runtime::Process {

// Moves a graphic's alpha from one value to another, keeping its red, green and
// blue. It cancels itself once the graphic is gone. The fades in and out differ
// only in the alphas they take when none is given.
template <GraphicLike TGraphic>
class AlphaFadeProcess : public InterpolateProcess {
 public:
  AlphaFadeProcess(float duration, TGraphic* graphic, float startAlpha, float endAlpha)
      : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(graphic) {}

 protected:
  static float StartAlpha(TGraphic* graphic, bool fromCurrentAlpha, float otherwise) {
    return fromCurrentAlpha && graphic ? engine::Color(graphic->color()).a : otherwise;
  }

  void TimeUpdated() override {
    TGraphic* graphic = graphic_.Get();
    if (!graphic) {
      Cancel();
      return;
    }
    graphic->SetColor(engine::Color(graphic->color()).WithAlpha(CurrentValue()));
  }

 private:
  engine::Handle<TGraphic> graphic_;
};

}  // namespace ZorvGame::Core::Runtime::Process
