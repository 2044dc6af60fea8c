#pragma once

#include <vector>

#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Enums/PoliceMissonType.h"
#include "Scripts/Data/Tables/RawPoliceMissonData.h"
#include "Scripts/Map/Route.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/routines/Routine.h"

#include "Scripts/Jobs/Police/PoliceController.h"

class JobEvent;
class Thief;

// Runs the police job's missions while it is selected: robbers spawned at a random
// place on routes of their own, the guide line to the place, the countdown in the
// HUD's mission box; all robbers down pays through the completion screen, the time
// running out fails, and the next mission follows 30 to 60 s later.
class PoliceMissionManager : public ZorvGame::Core::Runtime::Singleton::Singleton<PoliceMissionManager> {
  ENGINE_BEHAVIOUR(PoliceMissionManager, "PoliceMissionManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"PoliceMissionManager",
                                                                                             false};
  // Metres from the place's target at which the player has arrived.
  static constexpr float MissionArrivalThreshold = 2.0f;
  // Seconds between the end of a mission and the next.
  static constexpr float kNextMissionMin = 30.0f;
  static constexpr float kNextMissionMax = 60.0f;

  engine::Handle<PoliceController> policeController;

  void Init() override {}
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnJobSelected(const JobEvent& e);
  void StartNewMission();
  void CancelMission(JobType newJobType);
  void FailMission();
  void CompleteMission();
  void OnThiefDestroyed(Thief* thief);

  bool IsPoliceMissionActive() const { return isMissionActive_; }
  bool IsPoliceJobActive() const { return isPoliceJobActive_; }
  float MissionTimer() const { return missionTimer_; }
  engine::Transform* GetCurrentMissionTarget() const { return currentMissionTarget_.Get(); }
  const std::vector<engine::Handle<Thief>>& GetActiveThieves() const { return activeThieves_; }
  int TotalThievesForMission() const { return totalThievesForMission_; }

 private:
  void SpawnThieves(const std::vector<engine::Handle<engine::Transform>>& spawnPoints,
                    const std::vector<engine::Handle<Route>>& routes);
  void ClearThieves();
  engine::Routine DelayNewMission();
  void UpdateArrival();

  bool isMissionActive_ = false;
  bool isPoliceJobActive_ = false;
  float missionTimer_ = 0.0f;
  const RawPoliceMissonData* currentMissionData_ = nullptr;
  std::vector<engine::Handle<Thief>> activeThieves_;
  int totalThievesForMission_ = 0;
  engine::Handle<engine::Transform> currentMissionTarget_;
};
