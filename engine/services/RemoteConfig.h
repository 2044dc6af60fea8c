#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/loop/EngineSystem.h"
#include "engine/services/ServiceTimers.h"

namespace engine {

// The remote-configuration service, standing in: a fetch answers on the
// main-thread queue a number of real seconds after it was asked, succeeding or
// failing as set, or never answers; a successful fetch serves the values set
// here, by key, as text.
class RemoteConfig : public EngineSystem {
 public:
  enum class Answer { Success, Failure, Never };

  static RemoteConfig& Current();

  Answer answer = Answer::Success;
  // Real seconds from the request to the answer, 0 or more.
  double delaySeconds = 0.3;
  // What a successful fetch serves; a key without an entry has no served value.
  std::map<std::string, std::string> served;

  void Fetch(std::function<void(bool success)> done);
  // The served text of a key, or null.
  const std::string* Value(const std::string& key) const;
  int fetches() const { return fetches_; }

  // Sets "answer" (success, failure, never) or "delay" (seconds) from text; false with a reason.
  bool Set(const std::string& name, const std::string& value, std::string& problem);
  // Whether Set would take it, without setting anything.
  static bool Check(const std::string& name, const std::string& value, std::string& problem);

  void OnFrameStart() override;

 private:
  bool Assign(const std::string& name, const std::string& value, std::string& problem, bool apply);

  ServiceTimers timers_;
  int fetches_ = 0;
};

}  // namespace engine
