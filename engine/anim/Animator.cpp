#include "engine/anim/Animator.h"

namespace engine {

void Animator::SetFloat(const std::string& name, float value) {
  values_[name] = value;
  sets_.push_back({name, Kind::Float, value});
}

void Animator::SetBool(const std::string& name, bool value) {
  values_[name] = value;
  sets_.push_back({name, Kind::Bool, value ? 1.0f : 0.0f});
}

void Animator::SetInteger(const std::string& name, int value) {
  values_[name] = value;
  sets_.push_back({name, Kind::Int, static_cast<float>(value)});
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  sets_.push_back({name, Kind::Trigger, 1.0f});
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_[name] = false;
  sets_.push_back({name, Kind::ResetTrigger, 0.0f});
}

void Animator::Play(const std::string& state) {
  state_ = state;
  sets_.push_back({state, Kind::Play, 0.0f});
}

float Animator::GetFloat(const std::string& name) const { return Read<float>(name); }
bool Animator::GetBool(const std::string& name) const { return Read<bool>(name); }
int Animator::GetInteger(const std::string& name) const { return Read<int>(name); }

bool Animator::IsTriggerSet(const std::string& name) const {
  const auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

}  // namespace engine
