/*
 * Counts completed jobs until a rating is stored, opens the star prompt when the count is due, and
 * acts on the star chosen. SetInfo only reads the count, so OnJobCompleted has to run before it
 * for a job to matter. Opening hides the HUD screens and Close brings them back, which is why both
 * outcomes of Rate go through Close. A full mark stores the key, and from then on neither the
 * counting nor the prompt runs.
 */
#include "services/rating/RatingPanel.h"

#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/idle/IdleInterPanel.h"
#include "services/idle/ShownMark.h"
#include "services/rating/AppReviewManager.h"

namespace {

// The HUD and the clock make way for the prompt and come back after it.
void SetHudScreensShown(bool shown) {
  const UIManager* hub = UIManager::Instance();
  if (!hub) return;
  // The casts give both handles one pointer type so that the braced list compiles; a panel that is
  // unset is skipped.
  for (ZorvGame::UI::BaseUI* screen : {static_cast<ZorvGame::UI::BaseUI*>(hub->InGamePanel.Get()),
                                       static_cast<ZorvGame::UI::BaseUI*>(hub->TimerPanel.Get())}) {
    if (!screen) continue;
    if (shown) screen->Show();
    else screen->Hide();
  }
}

}  // namespace

bool RatingPanel::HasRated() const { return engine::SettingsStore::Current().HasKey(key); }

void RatingPanel::OnJobCompleted() {
  if (!HasRated()) ++jobCompletionCount_;
}

void RatingPanel::SetInfo() {
  if (HasRated() || !IsDue(jobCompletionCount_)) return;
  SetHudScreensShown(false);
  ShowStars(0);
  Show();
}

void RatingPanel::ShowStars(int count) {
  // A count of 3 shows marks 0 to 2 and hides the rest; 0 hides them all.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    ShownMark::Set(stars[static_cast<std::size_t>(i)], i < count);
}

// Below five stars nothing is kept, so the prompt comes back at the next due job.
void RatingPanel::Rate(int star) {
  ShowStars(star);
  if (star < kFullMarks) {
    Close();
    return;
  }
  engine::SettingsStore& store = engine::SettingsStore::Current();
  // HasRated looks only for the key's presence, not at the 1 stored under it.
  store.SetInt(key, 1);
  if (!store.Flush())
    engine::Log::Warning("RatingPanel: the rating could not be saved now; it is kept for the next save");
  Close();
  if (AppReviewManager* review = AppReviewManager::Instance()) review->RateAndReview();
  else engine::Log::Warning("RatingPanel: no AppReviewManager; the store review does not open");
}

void RatingPanel::Close() {
  Hide();
  SetHudScreensShown(true);
  const UIManager* hub = UIManager::Instance();
  if (IdleInterPanel* offer = hub ? hub->idleInterPanel.Get() : nullptr) offer->ResetCooldownAfterRating();
}
