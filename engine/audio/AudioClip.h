#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

// A sound by name and length. With sound on it also holds its mono samples at
// kSampleRate; headless it holds none and nothing is heard.
class AudioClip : public Object {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  static constexpr int kSampleRate = 48000;

  AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}
  float length() const { return length_; }
  // How many samples the clip's length takes.
  int frames() const { return static_cast<int>(length_ * kSampleRate + 0.5f); }

  // Shared, so a voice still playing keeps them after the clip is gone.
  const Samples& samples() const { return samples_; }
  void SetSamples(std::vector<float> samples) {
    samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
  }

 private:
  float length_;
  Samples samples_;
};

}  // namespace engine
