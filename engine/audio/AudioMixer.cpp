/*
 * Changes the level of an exposed parameter and passes it on: the value is stored and logged, then
 * traced and sent to the audio output when those are on.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioOutput.h"
#include "engine/log/Trace.h"

namespace engine {

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = decibels;
  sets_.push_back({name, decibels});
  if (Trace::IsOn()) Trace::Emit("mixer", {{"parameter", name}, {"db", decibels}});
  if (AudioOutput* output = AudioOutput::Current()) output->SetGroupVolume(name, decibels);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
  const auto it = parameters_.find(name);
  // The caller's decibels is left as it was.
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

}  // namespace engine
