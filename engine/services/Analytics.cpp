/*
 * Turns each logging call into a Record and sends it through Add, which stores it, traces it and
 * calls the listeners before the logging call returns. The dependency check takes a separate path:
 * its answer waits in timers_, which moves on only when OnFrameStart runs, and is then posted to
 * the engine's queue. The two JSON helpers give records and parameter lists a fixed key order.
 */
#include "engine/services/Analytics.h"

#include "engine/log/Trace.h"

namespace engine {

Analytics& Analytics::Current() { return Engine::Current().System<Analytics>(); }

void Analytics::CheckDependencies(std::function<void(bool)> done) {
  // The answer is fixed when the check is asked for, so changing the setting while the check waits
  // affects only later checks.
  const bool available = dependenciesAvailable;
  timers_.After(dependencyCheckFrames, 0.0, [done = std::move(done), available] {
    Engine::Current().Post([done, available] { done(available); });
  });
}

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> params) {
  Add({Record::Type::Event, name, std::move(params), {}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  Add({Record::Type::UserProperty, name, {}, value});
}

void Analytics::LogScreenView(const std::string& screen) {
  Add({Record::Type::ScreenView, "screen_view", {{"screen_name", screen}}, {}});
}

void Analytics::Add(Record record) {
  records_.push_back(std::move(record));
  const Record& added = records_.back();
  if (added.type == Record::Type::UserProperty)
    Trace::Emit("analytics", {{"user_property", added.name}, {"value", added.value}});
  else
    Trace::Emit("analytics", {{"name", added.name}, {"params", ParamsJson(added.params)}});
  // Iterating over a copy lets a listener add or remove listeners while being called; one removed
  // midway still hears this record, and one added first hears the next.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(added);
}

int Analytics::AddListener(std::function<void(const Record&)> listener) {
  listeners_.emplace_back(++lastListener_, std::move(listener));
  return lastListener_;
}

void Analytics::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Parameters become pairs in a list, so their order and repeated names survive: a level of 3 gives
// [["level",3]].
nlohmann::ordered_json Analytics::ParamsJson(const std::vector<AnalyticsParameter>& params) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& p : params)
    std::visit([&](const auto& v) { list.push_back(nlohmann::ordered_json::array({p.name, v})); }, p.value);
  return list;
}

nlohmann::ordered_json Analytics::ToJson(const Record& record) {
  nlohmann::ordered_json json;
  switch (record.type) {
    case Record::Type::Event:
      json["type"] = "event";
      json["name"] = record.name;
      json["params"] = ParamsJson(record.params);
      break;
    case Record::Type::UserProperty:
      json["type"] = "user_property";
      json["name"] = record.name;
      json["value"] = record.value;
      break;
    case Record::Type::ScreenView:
      json["type"] = "screen_view";
      json["name"] = record.name;
      json["params"] = ParamsJson(record.params);
      break;
  }
  return json;
}

// Time stays at 0 because the check waits on frames alone: with dependencyCheckFrames at 2, the
// second call here posts the answer.
void Analytics::OnFrameStart() { timers_.Advance(0.0, true); }

}  // namespace engine
