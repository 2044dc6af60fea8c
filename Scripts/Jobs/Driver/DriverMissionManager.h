#pragma once

// Scripts/Jobs/Driver: the taxi job. Its manager (DriverMissionManager) runs
// one ride at a time on the routes the controller pairs (DriverMissionController,
// IDRoute, RoutePair); the volumes at both ends (MissionTrigger) tell it when the
// player's car arrives; the customer (BotCustomer, CustomerBehavior and its two
// actions) walks to the car and away from it. The board's JobEvent switches the
// job on and off; the pay goes out through JobCompletionEvent. Nothing here
// saves progress.

#include <memory>
#include <optional>

#include "Scripts/Car/Car.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Tables/RawDriverMissonData.h"
#include "Scripts/Jobs/Driver/BotCustomer.h"
#include "Scripts/Jobs/Driver/DriverMissionController.h"
#include "Scripts/Jobs/Driver/DriverMissionData.h"
#include "Scripts/Jobs/Driver/RoutePair.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

class JobEvent;
class OnPlayerEnteredTrigger;
class Player;

// The taxi job: while it is selected, one ride after another, each with a
// time limit, 30 to 60 seconds apart.
class DriverMissionManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DriverMissionManager, "DriverMissionManager")

 public:
  // Metres: how near the customer comes to the car before getting in, and to
  // the destination before cheering; how far the points snap to the mesh.
  static constexpr float kBoardDistance = 0.3f;
  static constexpr float kArriveDistance = 1.0f;
  static constexpr float kCarSnap = 5.0f;
  // Every player has this car: the ride takes it when the player's own is not unlocked or not in the pool.
  static constexpr Cars kFallbackCar = Cars::Car1;
  static constexpr float kCustomerSnap = 1.0f;
  static constexpr float kDropOffSide = 2.0f;
  // Seconds the cheer shows, and the wait before the next ride.
  static constexpr float kCheerTime = 1.5f;
  static constexpr float kMinNextDelay = 30.0f;
  static constexpr float kMaxNextDelay = 60.0f;

  // The names of the markers over the pickup and the destination.
  static constexpr const char* kPickupMarker = "EffectPickUp";
  static constexpr const char* kDestinationMarker = "EffectDestination";

  float missionTimer = 0.0f;
  float missionDuration = 0.0f;
  const RawDriverMissonData* currentMissionData = nullptr;  // a row of the taxi table
  engine::Handle<BotCustomer> activeCustomer;
  RoutePair currentRoutePair;
  bool isCustomerBoarded = false;
  bool isCompletingMission = false;
  bool isDriverJobActive = false;
  bool isMissionActive = false;
  engine::Handle<DriverMissionController> driverController;  // set by the scene
  engine::Handle<engine::ParticleSystem> pickupEffect;
  engine::Handle<engine::ParticleSystem> destinationEffect;
  engine::Handle<Car> currentSpawnedCar;
  // Metres from the player to the car's pivot within which the car button shows.
  float CarButtonDistanceThreshold = 1.0f;

  // The town's threshold, or its default when the town has no taxi job.
  static float CarButtonThreshold();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void StartNewMission();
  void CancelMission(JobType newJobType);
  void CompleteMission();
  void FailMission();
  // The shop equipped another car during the job.
  void UpdateCarForMission(Car* newCar);
  // Where the ride leads now: the pickup, the destination once the customer is in, none between rides.
  engine::Transform* CurrentTarget() const;
  bool IsCustomerInCar() const { return isCustomerBoarded && !boarding_; }

 private:
  void OnJobSelected(const JobEvent& e);
  void OnPlayerEnter(const OnPlayerEnteredTrigger& e);
  bool PickMission();
  void NoMission();
  bool PrepareCar();
  Car* SpawnCar();
  void PlaceCustomer();
  void CustomerBoardCar();
  engine::Routine WaitForBoarding();
  engine::Routine CompleteMissionWithCustomer();
  engine::Routine DelayNewMission();
  void ScheduleNextMission();
  void EndMission();
  void ClearCustomer();
  void ClearEffects();
  void StopWaits();
  void PointCarLine();
  void UpdateCarButton();

  Player* player() const;
  Car* PlayersCar() const;

  std::shared_ptr<DriverMissionData> missionData_;
  std::optional<engine::RoutineHandle> boarding_;
  std::optional<engine::RoutineHandle> dropOff_;
};
