#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {

// An animation controller's parameters by name, headless: it keeps their
// values and a record of the latest sets, in order (at least kRecordKept of
// them, so a game that sets a speed every frame does not grow it for ever).
class Animator : public Behaviour {
  ENGINE_BEHAVIOUR(Animator, "Engine.Animator")

 public:
  enum class Kind { Float, Bool, Int, Trigger, ResetTrigger, Play };
  struct Set {
    std::string name;
    Kind kind;
    float value;  // bools and triggers as 0 or 1
  };

  Animator() = default;

  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void Play(const std::string& state);

  float GetFloat(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  // Whether a trigger is set and not yet reset.
  bool IsTriggerSet(const std::string& name) const;
  const std::string& state() const { return state_; }

  static constexpr std::size_t kRecordKept = 4096;

  float speed = 1.0f;
  const std::vector<Set>& sets() const { return sets_; }
  void ClearRecord() { sets_.clear(); }

 private:
  using Value = std::variant<float, bool, int>;
  void Record(Set set);
  template <typename T>
  T Read(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T{};
  }

  std::map<std::string, Value> values_;
  std::map<std::string, bool> triggers_;
  std::string state_;
  std::vector<Set> sets_;
};

}  // namespace engine
