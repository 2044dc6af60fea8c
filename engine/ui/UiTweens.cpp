/*
 * Builds tweens that read and write one widget property through a getter and a setter. The float
 * ones share FloatOf; the colour one is put together by hand because it needs MixColor, and is
 * then passed to Tweens::Run. The callbacks hold a plain pointer that does not keep the widget
 * alive, so SetTarget is what links a tween to its widget.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
template <typename Target>
Tweens::FloatTween FloatOf(Target* target, std::function<float()> get, std::function<void(float)> set, float end,
                           float duration) {
  auto tween = Tweens::To(std::move(get), std::move(set), end, duration);
  tween->SetTarget(target);
  return tween;
}

Color MixColor(const Color& a, const Color& b, float t) {
  // Each channel moves linearly: 0.2 to 0.6 at t = 0.5 gives 0.4. t is not clamped here, so a
  // value above 1 goes past b.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Tweens::FloatTween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  // Only alpha is written, so the other channels can change while the fade runs.
  return FloatOf(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

Tweens::FloatTween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return FloatOf(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

std::shared_ptr<ValueTween<Color>> UiTweens::ColorTo(Graphic& graphic, Color color, float duration) {
  Graphic* g = &graphic;
  auto tween = std::make_shared<ValueTween<Color>>([g] { return g->color; }, [g](Color c) { g->color = c; }, color,
                                                   duration, MixColor);
  tween->SetTarget(g);
  return Tweens::Run(tween);
}

Tweens::FloatTween UiTweens::FillAmount(Image& image, float amount, float duration) {
  Image* i = &image;
  return FloatOf(i, [i] { return i->fillAmount(); }, [i](float a) { i->SetFillAmount(a); }, amount, duration);
}

Tweens::FloatTween UiTweens::VerticalNormalizedPosition(ScrollRect& scroll, float position, float duration) {
  ScrollRect* s = &scroll;
  // The setter clamps to 0..1, and when the content fits its view the getter answers 1 whatever
  // was set.
  return FloatOf(s, [s] { return s->verticalNormalizedPosition(); },
                 [s](float p) { s->SetVerticalNormalizedPosition(p); }, position, duration);
}

}  // namespace engine
