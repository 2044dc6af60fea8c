/*
 * Turns a job completion event into a reward screen, an animated experience gain and one salary
 * payment. OnJobCompleted first settles whatever the previous opening left, then stores the new
 * mission and starts the animation. The gain moves in cycles, each filling the bar and then
 * writing to the profile, with its state in gain_ so that SettleLastOpening can finish it at once.
 * Payment runs separately: unpaid_ lets one claim through, and opening_ ties an advert's reward to
 * the screen that asked for it.
 */
#include "jobs/completion/JobCompletePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/JobLevelRequirement.h"
#include "Scripts/Data/SaturatingMath.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/AdManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {

void RaiseAnimation(AnimationType animation) {
  SelectAnimationEvent event;
  event.AnimationType = animation;
  EventManager::Instance().Raise(event);
}

// The whole must not be zero; callers check the requirement first. The result passes 1 when stored
// experience exceeds the requirement.
float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

bool InCarCamera() {
  const CameraController* camera = CameraController::Instance();
  return camera && camera->camType == CamType::Car;
}

bool PlayerHasCar() {
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  const PlayerCar* car = player ? player->playerCar.Get() : nullptr;
  return car && car->currentCar;
}

}  // namespace

void JobCompletePanel::Start() {
  Profile();
  if (!fillExp) engine::Log::Warning("JobCompletePanel: no experience bar; the gain is added without it");
}

void JobCompletePanel::OnEnable() { EventManager::Instance().AddListener(this, &JobCompletePanel::OnJobCompleted); }

void JobCompletePanel::OnDisable() { EventManager::Instance().RemoveListener(this, &JobCompletePanel::OnJobCompleted); }

// Taken at the first start, or by a completion that comes before it.
PlayerProfile* JobCompletePanel::Profile() {
  // A profile set beforehand is kept. If no game manager exists yet, the pointer stays empty and
  // the next call tries again.
  if (!playerProfile) {
    if (const GameManager* game = GameManager::Instance()) playerProfile = game->PlayerProfile;
  }
  return playerProfile.get();
}

// Looks up the job in missionJobType_, which must therefore be set before titles or requirements
// are asked for.
const BaseJobData* JobCompletePanel::Table() const {
  const GameManager* game = GameManager::Instance();
  const JobDatabase* jobs = game ? game->JobDatabase.Get() : nullptr;
  return jobs ? jobs->GetJobData(missionJobType_) : nullptr;
}

int JobCompletePanel::RequiredExp(PlayerProfile& profile, int level) const {
  bool fellBack = false;
  return JobLevelRequirement::OrNextRow(profile.GetRequiredExpForLevel(missionJobType_, level), level, Table(),
                                        fellBack);
}

std::string JobCompletePanel::TitleOf(int level, bool sayMissing) const {
  const BaseJobData* table = Table();
  // With no table or no row for the level, the job's enum name stands in as the title.
  if (const auto row = table ? table->GetLevelInfo(level) : std::nullopt) return row->title;
  if (sayMissing) engine::Log::ErrorF("LevelInfo is null for {0} at level {1}", EnumName(missionJobType_), level);
  return EnumName(missionJobType_);
}

void JobCompletePanel::ShowLevel(int level, bool sayMissingTitle) {
  if (engine::Text* title = currentJobTitleText.Get()) title->text = TitleOf(level, sayMissingTitle);
  if (engine::Text* label = currentLevelText.Get()) label->text = std::to_string(level);
  if (engine::Text* next = NextLevelText.Get())
    next->text = level >= JobProgressData::kMaxLevel ? "MAX" : std::to_string(level + 1);
}

// The job's picture stays as it was when the collection has none.
void JobCompletePanel::ShowIcon() {
  const GameManager* game = GameManager::Instance();
  const SpriteCollection* sprites = game ? game->spriteCollection.Get() : nullptr;
  engine::Image* icon = currentJobIcon.Get();
  if (!sprites || !icon) return;
  if (const auto found = sprites->spriteJobsComplete.find(missionJobType_); found != sprites->spriteJobsComplete.end())
    icon->sprite = found->second;
}

// In the car camera the HUD keeps the camera where it is.
void JobCompletePanel::HideHud() {
  InGamePanel* hud = UIManager::Hud();
  if (!hud) return;
  if (InCarCamera()) hud->HideInteractPanelNoCam();
  else hud->HideInteractPanel();
}

void JobCompletePanel::OnJobCompleted(const JobCompletionEvent& e) {
  // Must run before the mission fields are overwritten: it still needs the old job type for the
  // remaining experience and the old salary for the payment.
  SettleLastOpening();
  Show();
  HideHud();
  RaiseAnimation(AnimationType::Dance1);
  missionSalary_ = e.salary;
  missionExperience_ = e.experience;
  missionJobType_ = e.jobType;
  // From here on, a reward asked for by an earlier opening no longer matches and is dropped.
  ++opening_;
  unpaid_ = true;
  if (engine::Text* salary = currentMissonSalaryText.Get()) salary->text = fmt::format("+{0}", missionSalary_);
  ShowIcon();
  PlayerProfile* profile = Profile();
  if (!profile) {
    engine::Log::WarningF("JobCompletePanel: no player profile; {0}'s experience is not granted",
                          EnumName(missionJobType_));
    return;
  }
  const JobProgressData progress = profile->GetJobProgress(missionJobType_);
  ShowLevel(progress.Level, true);
  const int required = RequiredExp(*profile, progress.Level);
  engine::Image* bar = fillExp.Get();
  // Without a positive requirement there is nothing to divide by, so the bar is empty and no
  // animation starts.
  if (required <= 0) {
    if (bar) bar->SetFillAmount(0.0f);
    return;
  }
  if (bar) bar->SetFillAmount(Fraction(progress.Experience, required));
  animation_ = StartRoutine(AnimateExperienceGain(progress.Experience, required, progress.Level));
}

engine::Routine JobCompletePanel::AnimateExperienceGain(int currentExp, int requiredExp, int currentLevel) {
  // Example: a gain of 150 at 80 of 100 first adds 20, which raises the level and leaves 130. If
  // the next level needs 200, the second cycle adds all 130 and the bar ends at 130/200, or 0.65.
  gain_ = Gain{missionExperience_, currentExp, requiredExp, currentLevel};
  while (GainGoesOn()) {
    if (engine::Image* bar = fillExp.Get()) {
      // Worked out before AddCycle changes the figures; the profile receives this cycle's share
      // only after the bar has arrived.
      const float to = Fraction(gain_->currentExp + CycleAmount(), gain_->required);
      fillTween_ = engine::UiTweens::FillAmount(*bar, to, kFillSeconds);
      fillTween_->SetEase(engine::Ease::OutCubic);
      // A tween killed under the bar ends the wait as its completion would. The wait captures only this:
      // g++ 12 can destroy the captures of a temporary in a co_await twice.
      co_await engine::WaitUntil([this] { return !fillTween_->IsActive(); });
      if (!fillTween_->IsComplete()) {
        engine::Log::Warning("JobCompletePanel: the experience bar's tween was stopped; the bar jumps to its end");
        if (engine::Image* still = fillExp.Get()) still->SetFillAmount(to);
      }
      fillTween_.reset();
    }
    AddCycle();
    // The pause follows a level-up only. A cycle that does not fill the level has used up the
    // gain, so the loop ends.
    if (LevelUpIfFull()) co_await engine::WaitForSeconds(kLevelUpPauseSeconds);
  }
  // Emptying the state makes IsAnimating false and tells the next opening that no gain is left to
  // settle.
  gain_.reset();
  if (PlayerProfile* profile = Profile()) profile->Save();
}

bool JobCompletePanel::GainGoesOn() const {
  // At the top level any gain still left is dropped, not stored.
  return gain_ && gain_->left > 0 && gain_->currentLevel < JobProgressData::kMaxLevel && gain_->required > 0;
}

// Experience stored above the requirement levels up with nothing added.
int JobCompletePanel::CycleAmount() const {
  // With 130 stored of 100 required the difference is -30, which is raised to 0. The level-up then
  // takes 100 away and keeps 30.
  return std::max(0, std::min(gain_->left, gain_->required - gain_->currentExp));
}

void JobCompletePanel::AddCycle() {
  // Kept in a variable because CycleAmount depends on both fields changed below; asking again
  // between them could give another amount.
  const int add = CycleAmount();
  gain_->left -= add;
  gain_->currentExp += add;
  if (PlayerProfile* profile = Profile()) profile->GetJobProgress(missionJobType_).Experience = gain_->currentExp;
}

bool JobCompletePanel::LevelUpIfFull() {
  if (gain_->currentExp < gain_->required || gain_->currentLevel >= JobProgressData::kMaxLevel) return false;
  // Only the requirement is taken off, so surplus experience carries over to the new level.
  gain_->currentExp -= gain_->required;
  ++gain_->currentLevel;
  PlayerProfile* profile = Profile();
  if (profile) {
    JobProgressData& progress = profile->GetJobProgress(missionJobType_);
    progress.Level = gain_->currentLevel;
    progress.Experience = gain_->currentExp;
  }
  ShowLevel(gain_->currentLevel, false);
  if (engine::Image* bar = fillExp.Get()) bar->SetFillAmount(0.0f);
  // Read for the new level. Without a profile it becomes 0, which ends the gain through
  // GainGoesOn.
  gain_->required = profile ? RequiredExp(*profile, gain_->currentLevel) : 0;
  return true;
}

void JobCompletePanel::SettleLastOpening() {
  if (gain_) {
    // The routine is stopped before the state is used up here, so it cannot wake later and work on
    // an emptied gain_.
    StopAnimation();
    // Ends without waiting, since each pass either spends the rest of the gain or raises the level
    // towards the top.
    while (GainGoesOn()) {
      AddCycle();
      LevelUpIfFull();
    }
    gain_.reset();
  }
  // Pays the single salary even when an advert for the triple one is still running.
  if (unpaid_) Pay(1);
}

void JobCompletePanel::StopAnimation() {
  // Stopped before the tween is killed: an inactive tween is what the routine waits for, and it
  // would go on to the next cycle.
  StopRoutine(animation_);
  if (fillTween_) fillTween_->Kill();
  fillTween_.reset();
}

void JobCompletePanel::OnClaim() {
  if (!unpaid_) return;  // a second tap while the screen fades out
  // Clears unpaid_ before the screen closes. The experience animation is left running.
  Pay(1);
  Close();
}

void JobCompletePanel::OnClaimX3() {
  if (!unpaid_) return;
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads || !ads->IsLoaded(Kelt::Ads::AdsType::Rewarded)) {
    engine::Log::Warning("JobCompletePanel: no advert service; the x3 reward is not offered");
    return;
  }
  // unpaid_ stays true while the advert plays, so the plain claim remains possible and the reward
  // then finds nothing to pay. The handle covers a panel destroyed in the meantime.
  ads->Show(
      Kelt::Ads::AdsType::Rewarded,
      [panel = engine::Handle<JobCompletePanel>(this), opening = opening_] {
        if (JobCompletePanel* alive = panel.Get()) alive->OnRewardX3(opening);
      },
      kRewardPlacementPrefix + EnumName(missionJobType_));
}

// Paid once, and only for the opening that asked: the next completion has paid an unclaimed salary itself.
void JobCompletePanel::OnRewardX3(int opening) {
  if (opening != opening_ || !unpaid_) return;
  Pay(kRewardMultiplier);
  Close();
}

void JobCompletePanel::Pay(int multiplier) {
  // Cleared first, even when no profile can take the money, so one opening can never pay twice.
  unpaid_ = false;
  PlayerProfile* profile = Profile();
  if (!profile) return;  // said when the screen opened
  int amount = 0;
  // Adds step by step through the saturating helper, where a plain product could overflow. A
  // salary of 100 with multiplier 3 goes 100, 200, 300.
  for (int i = 0; i < multiplier; ++i) amount = SaturatingMath::Add(amount, missionSalary_);
  profile->ChangeGold(amount);
}

void JobCompletePanel::Close() {
  Hide();
  UIManager* hub = UIManager::Instance();
  // A player still at the wheel gets the driving controls back, not the walking ones.
  const bool driving = InCarCamera() && PlayerHasCar();
  if (InGamePanel* hud = hub ? hub->InGamePanel.Get() : nullptr) {
    if (driving) {
      hud->ShowInteractPanelCar();
    } else {
      hud->ShowInteractPanel();
      hud->Show();
    }
  }
  if (TimerPanel* clock = hub ? hub->TimerPanel.Get() : nullptr; clock && !driving) clock->Show();
  RaiseAnimation(AnimationType::Run);
  CameraController* camera = CameraController::Instance();
  if (engine::Joystick* stick = camera ? camera->shootJoystick.Get() : nullptr) {
    // An empty pointer-up releases the shooting stick as if the finger had been lifted, whether
    // the player drives or walks.
    engine::PointerEventData none;
    stick->OnPointerUp(none);
  }
}
