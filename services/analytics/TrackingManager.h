#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Runtime/Singletons/ManagerStartOrder.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "services/analytics/ITracker.h"
#include "services/analytics/TrackerType.h"

namespace ZorvGame::Tracking {

// The analytics facade the whole game calls: every send goes to each built
// backend in order, while user data may be collected. It starts first and
// switches the engine's log output off for the rest of the run.
class TrackingManager : public Core::Runtime::Singleton::Singleton<TrackingManager> {
  ENGINE_BEHAVIOUR_ORDER(TrackingManager, "ZorvGame.Tracking.TrackingManager",
                         Core::Runtime::Singleton::ManagerStartOrder::Tracking)

 public:
  using String = ITracker::String;
  using Parameter = ITracker::Parameter;

  static constexpr Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"TrackingManager", true};

  // Set once the analytics service reports ready.
  bool firebase_init = false;
  std::vector<TrackerType> trackerTypes;

  // Master switch of sending; screen views honour it too.
  static inline bool CanCollectUserData = true;

  void Init() override;

  static void TrackScreen(String screen);
  static void TrackEvent(String name);
  static void TrackEvent(String name, String param, String value);
  static void TrackEvent(String name, String param, int value);
  static void TrackEvent(String name, String param1, String value1, String param2, String value2);
  static void TrackEvent(String name, String param1, String value1, String param2, int value2);
  static void TrackEvent(String name, String param1, int value1, String param2, int value2);
  static void TrackEvent(String name, String param1, String value1, String param2, float value2);
  static void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                         String value3);
  static void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                         int value3);
  static void TrackEvent(String name, const std::vector<Parameter>& parameters);
  static void TrackUserProperty(String name, String value);
  static void TrackLevelStart(int level);
  static void TrackLevelCompleted(int level, int playTime);
  static void TrackLevelFail(int level, int playTime);
  static void SetEnableUserDataCollected(bool isEnabled);

  // The built backends, in the order of trackerTypes.
  static const std::vector<std::unique_ptr<ITracker>>& Trackers() { return trackers; }

 protected:
  void OnDestroy() override;

 private:
  template <typename Send>
  static void ToEveryTracker(Send&& send);

  static inline std::vector<std::unique_ptr<ITracker>> trackers;
  // The manager whose Init built the backends; they go with it.
  static inline const TrackingManager* builder = nullptr;
};

}  // namespace ZorvGame::Tracking
