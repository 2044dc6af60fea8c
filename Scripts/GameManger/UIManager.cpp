/*
 * Shows or hides the offline panel at each update, and offers the rating panel after a completed
 * job. The rating waits in a routine until the job panel is closed, so the two do not overlap.
 */
#include "Scripts/GameManger/UIManager.h"

#include "Scripts/Event/JobCompletionEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/Runtime/Utils/WaitUtils.h"
#include "engine/routines/Waits.h"
#include "engine/services/Device.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::Utils::WaitUtils;

void UIManager::Update() {
  ::NetworkErrorPanel* offline = NetworkErrorPanel.Get();
  if (!offline) return;
  if (engine::Device::Current().reachability == engine::Device::Reachability::NotReachable) offline->SetShow();
  else offline->SetHide();
}

void UIManager::OnEnable() { EventManager::Instance().AddListener(this, &UIManager::OnJobCompleted); }

// Mirrors OnEnable, so a disabled manager gets no job events.
void UIManager::OnDisable() { EventManager::Instance().RemoveListener(this, &UIManager::OnJobCompleted); }

void UIManager::OnJobCompleted(const JobCompletionEvent& /*e*/) {
  RatingPanel* rating = ratingPanel.Get();
  if (!rating) return;
  rating->OnJobCompleted();
  if (JobCompletePanel) StartRoutine(ShowRatingAfterJobComplete());
}

engine::Routine UIManager::ShowRatingAfterJobComplete() {
  // Gives the job panel time to open; if it were not yet visible, the wait below would end at
  // once.
  co_await WaitUtils::Wait0p1Sec;
  co_await engine::WaitWhile([this] {
    const ::JobCompletePanel* complete = JobCompletePanel.Get();
    // A panel that is gone counts as closed, so the wait can still end.
    return complete && complete->IsVisible();
  });
  if (RatingPanel* rating = ratingPanel.Get()) rating->SetInfo();
}
