/*
 * Keeps the current parameters and triggers by name, and beside them a bounded log of sets.
 * Setters write the value and then log it as a float, while getters read only the stored values,
 * so trimming or clearing the log does not affect them.
 */
#include "engine/anim/Animator.h"

namespace engine {

void Animator::SetFloat(const std::string& name, float value) {
  values_[name] = value;
  Record({name, Kind::Float, value});
}

void Animator::SetBool(const std::string& name, bool value) {
  values_[name] = value;
  Record({name, Kind::Bool, value ? 1.0f : 0.0f});
}

void Animator::SetInteger(const std::string& name, int value) {
  // The latest set decides the stored type: after this, GetFloat of the same name gives 0, not the
  // number.
  values_[name] = value;
  Record({name, Kind::Int, static_cast<float>(value)});
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  Record({name, Kind::Trigger, 1.0f});
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_[name] = false;
  Record({name, Kind::ResetTrigger, 0.0f});
}

void Animator::Play(const std::string& state) {
  state_ = state;
  Record({state, Kind::Play, 0.0f});
}

// At 8192 entries the oldest 4096 are dropped before the new one is added, leaving 4097.
void Animator::Record(Set set) {
  // Half the record goes at once, so a set costs the same however long the run.
  if (sets_.size() >= 2 * kRecordKept) sets_.erase(sets_.begin(), sets_.begin() + kRecordKept);
  sets_.push_back(std::move(set));
}

float Animator::GetFloat(const std::string& name) const { return Read<float>(name); }
bool Animator::GetBool(const std::string& name) const { return Read<bool>(name); }
int Animator::GetInteger(const std::string& name) const { return Read<int>(name); }

bool Animator::IsTriggerSet(const std::string& name) const {
  const auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

}  // namespace engine
