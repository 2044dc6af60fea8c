#include "core/ui/BaseUI.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace ZorvGame::UI {

void BaseUI::Awake() {
  if (!uiPanel) uiPanel = GetComponent<UIPanel>();
}

UIPanel* BaseUI::Panel() const {
  UIPanel* panel = uiPanel.Get();
  if (!panel) engine::Log::Warning("The screen " + gameObject()->Name() + " has no panel");
  return panel;
}

void BaseUI::Show() {
  if (UIPanel* panel = Panel()) panel->Show(false);
}

void BaseUI::Hide() {
  if (UIPanel* panel = Panel()) panel->Hide(false, panel->disableWhenHidden);
}

// Asked every frame by some screens, so a missing panel is reported by Show
// and Hide only.
bool BaseUI::IsVisible() const {
  const UIPanel* panel = uiPanel.Get();
  return panel && panel->isVisible();
}

}  // namespace ZorvGame::UI
