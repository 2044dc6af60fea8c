#include "screens/profile/ProfileTabSelect.h"

#include "Scripts/Event/TabSelectProfile.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;
}  // namespace

// From the first enable on, so the screen's first tab, raised at its start, lights its button.
void ProfileTabSelect::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &ProfileTabSelect::OnTab);
}

void ProfileTabSelect::OnDestroy() {
  if (listening_) EventManager::Instance().RemoveListener(this, &ProfileTabSelect::OnTab);
}

void ProfileTabSelect::OnClick() { EventManager::Instance().Raise(TabSelectProfile{tab}); }

void ProfileTabSelect::OnTab(const TabSelectProfile& e) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = e.tab == tab ? kShownAlpha : kDimmedAlpha;
}
