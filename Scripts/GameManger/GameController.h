#pragma once

#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Jobs/Dancer/DancerMissionController.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "jobs/board/JobManager.h"
#include "town/clock/Weather.h"

// The town scene's hub: the avatar, which it sets up shortly after the town
// starts, the job manager, the ally the player tapped and the allies hanging
// out with the player.
class GameController : public ZorvGame::Core::Runtime::Singleton::Singleton<GameController> {
  ENGINE_BEHAVIOUR(GameController, "GameController")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"GameController", true};
  static constexpr int maxHangingOutAllies = 3;

  engine::Handle<::Player> player;
  engine::Handle<JobManager> jobManager;
  engine::Handle<DancerMissionManager> dancerMissionManager;
  engine::Handle<DancerMissionController> dancerMissionController;
  engine::Handle<Weather> weather;  // the town's, set by the scene
  engine::Handle<DriverMissionManager> driverMissonManager;  // the taxi job, set by the scene

  void Init() override;
  // The town's avatar; null outside the town or before it is built.
  static ::Player* Avatar();

  void SetSelectedAlly(Ally* ally) { selectedAlly = ally; }
  Ally* GetSelectedAlly() const { return selectedAlly.Get(); }

  bool CanAddHangingOutAlly() const;
  void AddHangingOutAlly(Ally* ally);
  void RemoveHangingOutAlly(Ally* ally);
  const std::vector<engine::Handle<Ally>>& GetHangingOutAllies() const { return hangingOutAllies; }

 protected:
  void Start() override;

 private:
  engine::Routine SetUpPlayer();

  engine::Handle<Ally> selectedAlly;
  std::vector<engine::Handle<Ally>> hangingOutAllies;
};
