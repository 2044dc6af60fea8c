#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/Enums/JobType.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "jobs/cashier/BotBox.h"
#include "jobs/cashier/BotCashier.h"
#include "jobs/cashier/NoRepeatPoints.h"

class CashierPanel;
class JobEvent;
class JobManager;
class TakeJobCashier;

// Runs the cashier job in the town's shop: offers the stand point while the job
// is chosen, and once the player takes the till spawns the customers, sends the
// first three to the counter slots and moves the queue up after each basket the
// checkout settles. A cancel ends the shift and sends every customer back.
class CashierManager : public ZorvGame::Core::Runtime::Singleton::Singleton<CashierManager> {
  ENGINE_BEHAVIOUR(CashierManager, "CashierManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"CashierManager", false};
  static constexpr float kSpawnInterval = 0.1f;  // seconds between two customers at the start of a shift
  static constexpr int kSlots = 3;

  NoRepeatPoints botSpawnPoint;  // the door: where customers appear and leave to
  NoRepeatPoints wanderPoints;   // the aisles
  BotBox botBox;
  int botNumber = 5;
  std::vector<engine::Handle<engine::Transform>> slots;  // point1 (the till), point2, point3
  bool cashing = false;
  std::vector<engine::Handle<BotCashier>> spawnedBots;  // index 0 is at the till
  engine::Handle<engine::Transform> lookat;             // the stand point, which queued customers face
  bool hasTriggeredCashier = false;
  float timegotoCashier = 4.0f;  // seconds from the last spawn to the walk to the counter
  bool isMissionActive = false;
  engine::Handle<engine::ParticleSystem> pickupEffect;
  engine::Handle<engine::GameObject> standPoint;  // the stand point's take-job trigger, on while the job is offered
  engine::Handle<CashierPanel> checkout;
  engine::Handle<TakeJobCashier> takeJobCashier;

  void Init() override {}
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnJobSelected(const JobEvent& e);
  void StartNewMission();
  // The take-job button: the player takes the till.
  void StartCashier();
  engine::Transform* GetCurrentMissionTarget() const;
  // The till customer leaves, the queue moves up and a new customer comes in.
  void NextClient();
  void HideAllBot();
  // Ends the shift or the offered job; nothing when neither runs.
  void CanxelJobCashier();
  void OnSpawnBot();
  // A customer touched the counter: the checkout opens once per shift.
  void OnCounterReached();
  bool IsCashierJobSelected() const;

 private:
  engine::Routine SpawnBot();
  BotCashier* SpawnOne();
  void SendToSlots();
  void SpawnPickupEffect();
  void DestroyEffect();
  void ShowStandPoint(bool shown);

  std::optional<engine::RoutineHandle> spawnRoutine_;
};

// Handles are copied with the component that holds them, so the classes they
// point to must be complete wherever this header is.
#include "jobs/cashier/CashierPanel.h"    // IWYU pragma: keep
#include "jobs/cashier/TakeJobCashier.h"  // IWYU pragma: keep
