#pragma once

#include <memory>

#include "services/analytics/ITracker.h"

namespace ZorvGame::Tracking {

// The backend on the analytics service. It starts the service's dependency
// check and sends nothing until the check reports every dependency available;
// what is sent before that is dropped, not queued.
class FirebaseTracker : public ITracker {
 public:
  FirebaseTracker();

  bool canCollectData = true;
  bool IsAvailable() const { return readiness_->isAvailable; }

  void Init() override {}
  void TrackScreen(String screen) override;
  void TrackEvent(String name) override;
  void TrackEvent(String name, String param, String value) override;
  void TrackEvent(String name, String param, int value) override;
  void TrackEvent(String name, String param1, String value1, String param2, String value2) override;
  void TrackEvent(String name, String param1, String value1, String param2, int value2) override;
  void TrackEvent(String name, String param1, int value1, String param2, int value2) override;
  void TrackEvent(String name, String param1, String value1, String param2, float value2) override;
  void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                  String value3) override;
  void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                  int value3) override;
  void TrackEvent(String name, const std::vector<Parameter>& parameters) override;
  void TrackUserProperty(String name, String value) override;
  void SetCollectDataEnabled(bool enabled) override { canCollectData = enabled; }
  void TrackLevelStart(int level) override;
  void TrackLevelCompleted(int level, int playTime) override;
  void TrackLevelFail(int level, int playTime) override;

 private:
  // Shared with the dependency check's answer, which may come after the tracker is gone.
  struct Readiness {
    bool isAvailable = false;
  };

  static Parameter Text(String name, String value) { return {name, value}; }
  static Parameter Number(String name, long long value) { return {name, static_cast<std::int64_t>(value)}; }
  static Parameter Real(String name, double value) { return {name, value}; }
  void Send(String name, std::vector<Parameter> parameters) const;

  std::shared_ptr<Readiness> readiness_ = std::make_shared<Readiness>();
};

}  // namespace ZorvGame::Tracking
