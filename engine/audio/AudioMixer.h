#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

// A mixer's exposed parameters, in dB, by name ("BGVolume", "MusicVolume"); each
// is the loudness of the sources whose outputGroup names it.
class AudioMixer : public Object {
 public:
  struct Set {
    std::string name;
    float value;
  };

  explicit AudioMixer(std::string name = "Mixer") : Object(std::move(name)) {}

  void Expose(const std::string& name, float decibels = 0.0f) { parameters_[name] = decibels; }
  // False, changing nothing, for a parameter that is not exposed.
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels) const;
  const std::vector<Set>& sets() const { return sets_; }

 private:
  std::map<std::string, float> parameters_;
  std::vector<Set> sets_;
};

}  // namespace engine
