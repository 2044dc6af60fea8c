/*
 * Ties a panel's visibility to the loan of one background. Showing, hiding, enabling, disabling
 * and destroying all go through TakeBackground and GiveBackBackground, and the bg handle records
 * whether a loan is open, so repeated calls neither borrow nor return twice. Awake has to find the
 * manager before the first loan.
 */
#include "core/ui/UIPanel.h"

#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/object/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Canvas.h"

namespace ZorvGame::UI {

// The loan, the manager and gaveBackOnDisable are not copied, so a copy never returns the
// original's background and looks up its own manager in Awake.
UIPanel::UIPanel(const UIPanel& other)
    : engine::ScreenAnimation(other),
      useBackground(other.useBackground),
      newColorBackground(other.newColorBackground),
      backgroundColor(other.backgroundColor),
      startHidden(other.startHidden),
      animateAtStart(other.animateAtStart) {}

void UIPanel::Awake() { uiManager = GetComponentInParent<IUiManager>(); }

void UIPanel::SetupElement() {
  engine::ScreenAnimation::SetupElement();
  // animateAtStart wins over startHidden. A panel that starts visible does not pass through Show
  // here, so it borrows its background directly.
  if (animateAtStart) {
    Hide(true, disableWhenHidden);
    StartRoutine(ShowAfterDelay());
  } else if (startHidden) {
    Hide(true, disableWhenHidden);
  } else {
    TakeBackground(true);
  }
}

engine::Routine UIPanel::ShowAfterDelay() {
  co_await engine::WaitForRealSeconds(inDelay);
  // Read after the wait, so a panel shown in the meantime is not traced as changing now.
  const bool wasVisible = isVisible();
  PlayInAnimation();
  TraceChange(wasVisible);
}

void UIPanel::Show(bool instantAction) {
  // Read before the base call changes it; a panel already visible keeps the background it has.
  const bool wasVisible = isVisible();
  if (!wasVisible) TakeBackground(instantAction);
  engine::ScreenAnimation::Show(instantAction);
  TraceChange(wasVisible);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
  const bool wasVisible = isVisible();
  if (wasVisible) GiveBackBackground(instantAction);
  engine::ScreenAnimation::Hide(instantAction, shouldDisable);
  TraceChange(wasVisible);
}

void UIPanel::TraceChange(bool wasVisible) const {
  if (isVisible() == wasVisible || !engine::Trace::IsOn()) return;
  engine::Trace::Emit("screen", {{"name", gameObject()->Name()}, {"shown", isVisible()}});
}

// A panel switched off while visible would leave its background dimming the
// screen; it gives it back, and borrows again when it comes back visible.
void UIPanel::OnEnable() {
  if (gaveBackOnDisable && isVisible()) TakeBackground(true);
  gaveBackOnDisable = false;
}

void UIPanel::OnDisable() {
  // Hide returns the loan before the base class may disable the object, so bg is empty here and
  // enabling it later borrows nothing.
  if (!bg) return;
  GiveBackBackground(true);
  gaveBackOnDisable = true;
}

void UIPanel::OnDestroy() {
  GiveBackBackground(true);
  engine::ScreenAnimation::OnDestroy();
}

int UIPanel::SortingOrder() const {
  const engine::Canvas* own = canvas();
  return own ? own->sortingOrder : 0;
}

void UIPanel::TakeBackground(bool instantAction) {
  if (!useBackground || bg) return;
  IUiManager* manager = uiManager.Get();
  if (!manager) {
    engine::Log::Error("Cannot find UiManager");
    return;
  }
  UIBackground* borrowed = manager->GetBackgroundPanel();
  if (!borrowed) return;
  bg = borrowed;
  // A panel at order 10 gets its background at 9.
  if (newColorBackground) borrowed->SetInfo(SortingOrder() - 1, backgroundColor);
  else borrowed->SetInfo(SortingOrder() - 1);
  if (engine::ScreenAnimation* animation = borrowed->uiElement.Get()) animation->Show(instantAction);
}

// Whether it holds one, not useBackground, decides: the flag may have been
// switched off while the panel was showing.
void UIPanel::GiveBackBackground(bool instantAction) {
  if (!bg) return;
  IUiManager* manager = uiManager.Get();
  if (!manager) {
    engine::Log::Error("Cannot find UiManager");
    return;
  }
  manager->HideBackgroundPanel(bg.Get(), instantAction);
  bg = nullptr;
}

}  // namespace ZorvGame::UI
