/*
 * Chooses the start and end alphas for a fade that ends at 1 unless told otherwise, leaving the
 * stepping and the colour writes to the base classes.
 */
#pragma once

#include "core/Runtime/Process/Sample/AlphaFadeProcess.h"

namespace ZorvGame::Core::Runtime::Process {

// Fades a graphic's alpha, by default from 0 up to 1.
template <GraphicLike TGraphic>
class FadeOutProcess : public AlphaFadeProcess<TGraphic> {
  using Base = AlphaFadeProcess<TGraphic>;

 public:
  FadeOutProcess(float duration, TGraphic* graphic) : Base(duration, graphic, 0.0f, 1.0f) {}
  // With true and a graphic at alpha 0.3 the fade runs from 0.3 to 1; with false or a null graphic
  // it starts at 0.
  FadeOutProcess(float duration, TGraphic* graphic, bool fromCurrentAlpha)
      : Base(duration, graphic, Base::StartAlpha(graphic, fromCurrentAlpha, 0.0f), 1.0f) {}
  FadeOutProcess(float duration, TGraphic* graphic, float endAlpha) : Base(duration, graphic, 0.0f, endAlpha) {}
  FadeOutProcess(float duration, TGraphic* graphic, float startAlpha, float endAlpha)
      : Base(duration, graphic, startAlpha, endAlpha) {}
  // The type of the last argument tells this overload from the one above: a bool makes the float
  // before it the end alpha, a float makes it the start alpha.
  FadeOutProcess(float duration, TGraphic* graphic, float endAlpha, bool fromCurrentAlpha)
      : Base(duration, graphic, Base::StartAlpha(graphic, fromCurrentAlpha, 0.0f), endAlpha) {}
};

}  // namespace ZorvGame::Core::Runtime::Process
