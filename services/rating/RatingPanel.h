#pragma once

// services/rating: the rating prompt that opens after completed jobs
// (RatingPanel), the store's review flow it starts for five stars, with the
// store's page of the app as the way round a failing flow (AppReviewManager,
// the address from StoreAddress), and the push-messaging registration
// (NotificationManager). The screen hub calls the prompt; the review reaches
// the store only through the engine's review and URL stand-ins. The prompt
// writes one flag to the settings store and nothing else.

#include <string>
#include <vector>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Asks for a rating at the first and then every fifth job of a run, until the
// player gives five stars.
class RatingPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(RatingPanel, "RatingPanel")

 public:
  static constexpr int kFullMarks = 5;

  std::vector<engine::Handle<engine::GameObject>> stars;  // the five star marks, in order
  std::string key = PlayerPrefParamater::Rate;            // present once the player has rated

  // Due at the 1st, 5th, 10th, 15th ... job counted.
  static bool IsDue(int jobCompletionCount) {
    return jobCompletionCount == 1 || (jobCompletionCount > 1 && jobCompletionCount % 5 == 0);
  }

  // Counts a job while the player has not rated.
  void OnJobCompleted();
  // Opens the prompt when it is due.
  void SetInfo();
  // A star button, 1 to 5.
  void Rate(int star);
  // The close button, and the end of every rating.
  void Close();

  int jobCompletionCount() const { return jobCompletionCount_; }

 private:
  bool HasRated() const;
  void ShowStars(int count);

  int jobCompletionCount_ = 0;  // this run's, in memory only
};
