/*
 * Fills in a background's parts when it wakes, notes the image's colour once, and afterwards lets
 * a borrower set its order and tint. The default is recorded in Awake, so SetInfo without a colour
 * relies on Awake having run.
 */
#include "core/ui/UIBackground.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace ZorvGame::UI {

UIBackground::UIBackground(const UIBackground& other)
    : engine::Behaviour(other),
      uiElement(other.uiElement),
      canvas(other.canvas),
      bgImg(other.bgImg),
      defaultColor(other.defaultColor),
      hasDefaultColor(other.hasDefaultColor) {}

// A copy of a background an earlier panel tinted keeps the original's colour.
void UIBackground::Awake() {
  if (!uiElement) uiElement = GetComponent<engine::ScreenAnimation>();
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  if (!bgImg) bgImg = GetComponentInChildren<engine::Image>(true);
  if (!hasDefaultColor && bgImg) {
    defaultColor = bgImg->color;
    hasDefaultColor = true;
  }
}

// Passing the default explicitly wipes the tint a previous borrower may have left on the image.
void UIBackground::SetInfo(int canvasSortingOrder) { SetInfo(canvasSortingOrder, defaultColor); }

void UIBackground::SetInfo(int canvasSortingOrder, engine::Color backgroundColor) {
  // Both parts are checked before either is written, so a background that lacks one is left
  // unchanged, not half set.
  if (!canvas || !bgImg) {
    engine::Log::Warning("The background " + gameObject()->Name() + " has no canvas or image to set");
    return;
  }
  canvas->sortingOrder = canvasSortingOrder;
  bgImg->color = backgroundColor;
}

}  // namespace ZorvGame::UI
