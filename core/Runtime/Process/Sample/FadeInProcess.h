/*
 * Chooses the start and end alphas for a fade that ends at 0 unless told otherwise; the stepping
 * and the colour writes are left to the base classes.
 */
#pragma once

#include "core/Runtime/Process/Sample/AlphaFadeProcess.h"

namespace ZorvGame::Core::Runtime::Process {

// Fades a graphic's alpha, by default from 1 down to 0.
template <GraphicLike TGraphic>
class FadeInProcess : public AlphaFadeProcess<TGraphic> {
  using Base = AlphaFadeProcess<TGraphic>;

 public:
  FadeInProcess(float duration, TGraphic* graphic) : Base(duration, graphic, 1.0f, 0.0f) {}
  // With true and a graphic at alpha 0.4 the fade runs from 0.4 to 0; with false or a null graphic
  // it starts at 1.
  FadeInProcess(float duration, TGraphic* graphic, bool fromCurrentAlpha)
      : Base(duration, graphic, Base::StartAlpha(graphic, fromCurrentAlpha, 1.0f), 0.0f) {}
  // A float here is the end alpha, while a bool picks the overload above. An int or double
  // converts to both equally well and is ambiguous, so write 0.5f rather than 0.5.
  FadeInProcess(float duration, TGraphic* graphic, float endAlpha) : Base(duration, graphic, 1.0f, endAlpha) {}
  FadeInProcess(float duration, TGraphic* graphic, float startAlpha, float endAlpha)
      : Base(duration, graphic, startAlpha, endAlpha) {}
  FadeInProcess(float duration, TGraphic* graphic, float endAlpha, bool fromCurrentAlpha)
      : Base(duration, graphic, Base::StartAlpha(graphic, fromCurrentAlpha, 1.0f), endAlpha) {}
};

}  // namespace ZorvGame::Core::Runtime::Process
