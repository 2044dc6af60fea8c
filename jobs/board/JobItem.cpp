/*
 * Fills a job board row from the player's profile and turns taps into job events. An enabled row
 * listens for JobEvent, and Onclick raises one carrying either its own job or None. The border
 * follows that event and not the tap itself, so the other listening rows update from the same
 * message. SetInfor reads level and experience at the moment it is called.
 */
#include "jobs/board/JobItem.h"

#include "Scripts/Data/JobLevelRequirement.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "jobs/board/JobManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void JobItem::OnEnable() { EventManager::Instance().AddListener(this, &JobItem::SelectItem); }

// While disabled the row hears no events, so its border keeps the state it last had.
void JobItem::OnDisable() { EventManager::Instance().RemoveListener(this, &JobItem::SelectItem); }

void JobItem::ShowChosen(JobType chosen) {
  if (engine::GameObject* frame = border.Get()) frame->SetActive(chosen == jobType);
}

void JobItem::SetInfor(engine::Sprite* icon, const std::string& name) {
  // Icon and name need no profile, so they are set before the check that may return early.
  if (engine::Image* image = jobIcon.Get()) image->sprite = icon;
  if (engine::Text* label = jobNameText.Get()) label->text = name;
  PlayerProfile* profile = Profile();
  if (!profile) {
    engine::Log::WarningF("JobItem {0}: no player profile; the level is not shown", EnumName(jobType));
    return;
  }
  const JobProgressData& progress = profile->GetJobProgress(jobType);
  if (engine::Text* label = levelText.Get()) label->text = std::to_string(progress.Level);
  const int required = profile->GetRequiredExpForLevel(jobType, progress.Level);
  const GameManager* manager = GameManager::Instance();
  // A missing manager or database leaves the table null, and ExpFill still gets called with it.
  const JobDatabase* jobs = manager ? manager->JobDatabase.Get() : nullptr;
  const BaseJobData* table = jobs ? jobs->GetJobData(jobType) : nullptr;
  if (engine::Image* bar = FillExp.Get()) bar->SetFillAmount(ExpFill(jobType, progress, required, table));
}

float JobItem::ExpFill(JobType job, const JobProgressData& progress, int required, const BaseJobData* table) {
  // Tested before the lookup, so a row at the top level does not warn about a next level.
  if (progress.Level >= JobProgressData::kMaxLevel) return 0.0f;
  bool fellBack = false;
  required = JobLevelRequirement::OrNextRow(required, progress.Level, table, fellBack);
  if (fellBack)
    engine::Log::WarningF("JobItem: no level {0} row for {1}; the bar counts to {2}", progress.Level + 1, EnumName(job),
                          JobLevelRequirement::kFallbackRequiredExp);
  if (required <= 0) return 0.0f;  // a table asking for nothing has no bar to fill
  // 150 of 600 gives 0.25; without the casts the integer division would give 0. The result is not
  // capped here, so 900 of 600 returns 1.5.
  return static_cast<float>(progress.Experience) / static_cast<float>(required);
}

void JobItem::Onclick() {
  const GameController* controller = GameController::Instance();
  const JobManager* jobs = controller ? controller->jobManager.Get() : nullptr;
  if (!jobs) {
    engine::Log::WarningF("JobItem {0}: no job manager in the town; the tap is ignored", EnumName(jobType));
    return;
  }
  EventManager::Instance().Raise(JobEvent{jobs->currentJob == jobType ? JobType::None : jobType});
}

PlayerProfile* JobItem::Profile() const {
  // Returns a plain pointer for use during the call; ownership stays with the row or the manager.
  if (playerProfile) return playerProfile.get();
  const GameManager* manager = GameManager::Instance();
  return manager ? manager->PlayerProfile.get() : nullptr;
}
