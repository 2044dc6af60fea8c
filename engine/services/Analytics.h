#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/EngineSystem.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/services/ServiceSignal.h"
#include "engine/services/ServiceTimers.h"

namespace engine {

// The analytics service, standing in: it records events, user properties and
// screen views, traces them and tells its listeners (the app writes them out).
// Its dependency check answers after a set number of frames.
class Analytics : public EngineSystem {
 public:
  struct Record {
    enum class Type { Event, UserProperty, ScreenView } type;
    std::string name;  // event or property name, or the screen
    std::vector<AnalyticsParameter> params;
    std::string value;  // of a user property
  };

  static Analytics& Current();

  // How the dependency check answers, and after how many frames.
  bool dependenciesAvailable = true;
  int dependencyCheckFrames = 2;

  void CheckDependencies(std::function<void(bool available)> done);
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> params = {});
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogScreenView(const std::string& screen);

  const std::vector<Record>& records() const { return records_; }
  int AddListener(std::function<void(const Record&)> listener);
  void RemoveListener(int id);

  // {"type":"event","name":...,"params":[[name,value],...]} and the like.
  static nlohmann::ordered_json ToJson(const Record& record);
  static nlohmann::ordered_json ParamsJson(const std::vector<AnalyticsParameter>& params);

  void OnFrameStart() override;

 private:
  void Add(Record record);

  std::vector<Record> records_;
  std::vector<std::pair<int, std::function<void(const Record&)>>> listeners_;
  int lastListener_ = 0;
  ServiceTimers timers_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
