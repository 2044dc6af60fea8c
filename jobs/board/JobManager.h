#pragma once

// The job board and what joins the four jobs: the one current job and the
// switch between jobs (JobManager), the board's rows and screen (JobItem,
// JobPanel), the HUD side bar that opens it (LeftBar) and the guide line to a
// job's target (ScrollingArrow). The board only raises JobEvent; the jobs'
// managers hear it themselves and hand their hooks here. Nothing here starts
// a mission, pays or saves progress.

#include <functional>
#include <map>
#include <optional>

#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Event/JobEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "jobs/board/ScrollingArrow.h"

// What the car button rule reads.
struct CarButtonSenses {
  JobType currentJob = JobType::None;
  bool hasCar = false;
  float distanceToCar = 0.0f;  // metres, from the player to the car's pivot
  float threshold = 1.0f;      // metres
  bool inCar = false;
};

// Holds the job now selected and switches jobs on JobEvent: the previous job's
// mission is cancelled, the avatar's guide line is shown at the end of the frame.
// Registered on the bus before the jobs' managers, so it acts on a switch first.
class JobManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(JobManager, "JobManager")

 public:
  // What a job's manager gives the board: how it ends its mission, told which
  // job comes next, and where its guide line leads now (none between missions).
  struct JobHooks {
    std::function<void(JobType next)> cancel;
    std::function<engine::Transform*()> target;
  };

  JobType currentJob = JobType::None;
  engine::Handle<ScrollingArrow> playerLine;  // the avatar's guide line, set when the avatar joins

  void OnEnable() override;
  void OnDisable() override;
  // The car button rule, each frame.
  void Update() override;

  // A job's manager gives its hooks once; they are dropped when their owner is gone.
  void AddJob(JobType job, engine::Object& owner, JobHooks hooks);
  // Where the job's guide line leads; none for a job without a manager or a target.
  engine::Transform* GetCurrentMissionTargetForJob(JobType job) const;

  void JobEvent(const ::JobEvent& e);

  // Whether the HUD's car button shows; nothing while the taxi job, which
  // drives the button itself, is selected or the player has no car.
  static std::optional<bool> CarButtonShown(const CarButtonSenses& senses);

 private:
  struct Job {
    engine::Handle<engine::Object> owner;
    JobHooks hooks;
  };

  const JobHooks* HooksOf(JobType job) const;

  void CleanupPreviousJob(JobType newJobType);
  void ShowPlayerLine(bool shown);
  // The HUD's mission box, shown for the jobs that fill it.
  void ShowMissionBox(bool shown);
  engine::Routine ActivateScrollArrow();

  std::map<JobType, Job> jobs_;
  std::optional<engine::RoutineHandle> lineRoutine_;
};
