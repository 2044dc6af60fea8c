/*
 * Holds the one selected job and changes it when a JobEvent arrives. JobEvent first runs the
 * outgoing job's cancel hook through CleanupPreviousJob, then stores the new job, starts the
 * routine that shows the guide line and sets the mission box. The hooks come from AddJob, so a
 * job's manager has to register before its mission can be cancelled or its target found.
 * Independently of that, Update measures the player against the car each frame and shows or hides
 * the HUD's car button.
 */
#include "jobs/board/JobManager.h"

#include <utility>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/routines/Waits.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void JobManager::OnEnable() { EventManager::Instance().AddListener(this, &JobManager::JobEvent); }

void JobManager::OnDisable() { EventManager::Instance().RemoveListener(this, &JobManager::JobEvent); }

void JobManager::Update() {
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  const Car* car = player ? player->currentCar.Get() : nullptr;
  InGamePanel* hud = UIManager::Hud();
  if (!car || !hud) return;  // nothing in reach; a town without a HUD has no button
  CarButtonSenses senses;
  senses.currentJob = currentJob;
  senses.hasCar = true;
  senses.distanceToCar = engine::Vector3::Distance(player->transform()->position(), car->transform()->position());
  senses.threshold = DriverMissionManager::CarButtonThreshold();
  senses.inCar = car->isJoin;
  // The condition tests whether there is an answer, not whether it is true: with no answer the
  // button is left exactly as it was, while an answer of false hides it.
  if (const std::optional<bool> shown = CarButtonShown(senses)) {
    if (*shown) hud->ShowCarBtn();
    else hud->HideCarBtn();
  }
}

// Registering the same job again replaces the earlier owner and hooks.
void JobManager::AddJob(JobType job, engine::Object& owner, JobHooks hooks) {
  jobs_[job] = Job{&owner, std::move(hooks)};
}

// Hooks count as absent once their owner is gone, because they may capture a pointer to it. The
// result points into jobs_, so use it at once and do not keep it.
const JobManager::JobHooks* JobManager::HooksOf(JobType job) const {
  const auto found = jobs_.find(job);
  return found != jobs_.end() && found->second.owner ? &found->second.hooks : nullptr;
}

engine::Transform* JobManager::GetCurrentMissionTargetForJob(JobType job) const {
  const JobHooks* hooks = HooksOf(job);
  return hooks && hooks->target ? hooks->target() : nullptr;
}

void JobManager::JobEvent(const ::JobEvent& e) {
  // Choosing the current job again changes nothing, so its running mission is not cancelled.
  if (e.type == currentJob) return;
  // Has to run before currentJob changes, since the cleanup reads it as the job that ends. From
  // Cashier to Driver, the Cashier hook is called with Driver.
  CleanupPreviousJob(e.type);
  currentJob = e.type;
  switch (currentJob) {
    case JobType::Police:
    case JobType::Driver:
    case JobType::Dancer:
      lineRoutine_ = StartRoutine(ActivateScrollArrow());
      ShowMissionBox(true);
      break;
    case JobType::Cashier:
      lineRoutine_ = StartRoutine(ActivateScrollArrow());
      ShowMissionBox(false);
      break;
    default: engine::Log::WarningF("Unhandled JobType: {0}", EnumName(currentJob)); break;
  }
}

void JobManager::ShowMissionBox(bool shown) {
  const InGamePanel* hud = UIManager::Hud();
  if (engine::GameObject* box = hud ? hud->MissionHolder.Get() : nullptr) box->SetActive(shown);
}

void JobManager::CleanupPreviousJob(JobType newJobType) {
  if (currentJob == JobType::None || currentJob == JobType::PetWalking) return;  // nothing runs to clean up
  // A line still waiting to be shown belongs to the job that ends.
  if (lineRoutine_) StopRoutine(*std::exchange(lineRoutine_, std::nullopt));
  const JobHooks* hooks = HooksOf(currentJob);
  if (hooks && hooks->cancel) hooks->cancel(newJobType);
  else engine::Log::WarningF("JobManager: no manager for {0}; its mission is not cancelled", EnumName(currentJob));
  ShowPlayerLine(false);
}

void JobManager::ShowPlayerLine(bool shown) {
  if (ScrollingArrow* line = playerLine.Get()) line->gameObject()->SetActive(shown);
}

engine::Routine JobManager::ActivateScrollArrow() {
  co_await engine::EndOfFrame();
  // The handle is dropped before the routine finishes, so a later switch does not try to stop a
  // routine that has already ended.
  lineRoutine_.reset();
  ShowPlayerLine(true);
}

std::optional<bool> JobManager::CarButtonShown(const CarButtonSenses& senses) {
  if (!senses.hasCar || senses.currentJob == JobType::Driver) return std::nullopt;
  // With a threshold of 1, a distance of 0.8 or exactly 1 shows the button and 1.2 hides it,
  // unless the player sits in the car, when distance does not matter.
  return senses.inCar || senses.distanceToCar <= senses.threshold;
}
