/*
 * Writes the safe area as anchor fractions of the whole screen with no offsets, which matches it
 * when the parent spans the screen.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Fit() {
  RectTransform* rect = GetComponent<RectTransform>();
  const Screen& screen = Screen::Current();
  if (!rect || screen.width() <= 0 || screen.height() <= 0) return;
  const Rect safe = screen.safeArea();
  const Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  // On a screen 1000 high, a safe area from 50 to 950 gives 0.05 and 0.95.
  rect->anchorMin = {safe.x / size.x, safe.y / size.y};
  rect->anchorMax = {(safe.x + safe.width) / size.x, (safe.y + safe.height) / size.y};
  rect->anchoredPosition = {};
  rect->sizeDelta = {};
}

}  // namespace engine
