#pragma once

// jobs/completion: the screen every successful mission ends on. It hears
// JobCompletionEvent from the jobs, grants the mission's experience to the
// job's level in the player profile (the only place job levels rise) and pays
// the salary once the player claims it, three times after a rewarded advert
// from the ad manager. It saves the profile when its experience animation
// ends; it never checks which job sent the event.

#include <memory>
#include <optional>
#include <string>

#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/PlayerProfile.h"
#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseJobData;
class JobCompletionEvent;

// The job completion screen: the salary earned, the job's icon, title and
// level, and the experience bar that fills level by level. It stays active
// while hidden, so it keeps listening and its animation runs on after a claim.
class JobCompletePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(JobCompletePanel, "JobCompletePanel")

 public:
  // Seconds the bar takes to fill one level's share, and the pause after a level-up.
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kLevelUpPauseSeconds = 0.3f;
  // The rewarded advert's placement is this followed by the job's name.
  static constexpr const char* kRewardPlacementPrefix = "watch_x3_reward_";
  static constexpr int kRewardMultiplier = 3;

  engine::Handle<engine::Text> currentLevelText;
  engine::Handle<engine::Text> NextLevelText;
  engine::Handle<engine::Text> currentMissonSalaryText;
  engine::Handle<engine::Text> currentJobTitleText;
  engine::Handle<engine::Image> fillExp;  // the experience bar, filled 0 to 1
  engine::Handle<engine::Image> currentJobIcon;
  std::shared_ptr<PlayerProfile> playerProfile;  // the game manager's, taken at the first start when none is given

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnJobCompleted(const JobCompletionEvent& e);
  // The buttons: the salary once, or three times after a rewarded advert.
  void OnClaim();
  void OnClaimX3();

  int missionSalary() const { return missionSalary_; }
  int missionExperience() const { return missionExperience_; }
  JobType missionJobType() const { return missionJobType_; }
  bool IsAnimating() const { return gain_.has_value(); }

 private:
  // The experience animation's live state.
  struct Gain {
    int left = 0;  // experience still to add
    int currentExp = 0;
    int required = 0;
    int currentLevel = 0;
  };

  PlayerProfile* Profile();
  const BaseJobData* Table() const;
  // The level's requirement; where the profile's asks for nothing below the top level, the next row's, or 1000.
  int RequiredExp(PlayerProfile& profile, int level) const;
  std::string TitleOf(int level, bool sayMissing) const;
  void ShowLevel(int level, bool sayMissingTitle);
  void ShowIcon();
  void HideHud();

  engine::Routine AnimateExperienceGain(int currentExp, int requiredExp, int currentLevel);
  bool GainGoesOn() const;
  // What the level still needs, at most the gain left.
  int CycleAmount() const;
  // Adds the cycle's amount to the job's progress.
  void AddCycle();
  // A full level rises; false when it is not full.
  bool LevelUpIfFull();
  // The last opening's animation is cut short: the rest of its gain goes in at once, and an unclaimed salary is paid.
  void SettleLastOpening();
  void StopAnimation();
  void OnRewardX3(int opening);
  void Pay(int multiplier);
  void Close();

  int missionSalary_ = 0;
  int missionExperience_ = 0;
  JobType missionJobType_ = JobType::None;
  std::optional<Gain> gain_;
  engine::RoutineHandle animation_;
  engine::TweenPtr fillTween_;
  int opening_ = 0;      // counts the openings, so a late reward pays only the opening it was asked for
  bool unpaid_ = false;  // the current opening's salary is still to be claimed
};
