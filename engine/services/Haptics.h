#pragma once

#include <string>
#include <vector>

#include "engine/loop/EngineSystem.h"

namespace engine {

// The haptics player: records what it was asked to play.
class Haptics : public EngineSystem {
 public:
  struct Played {
    std::string pattern;  // "continuous" or the preset's name
    std::string fallback;  // the preset played where continuous haptics are not supported
    float intensity;
    float sharpness;
    float duration;
  };

  static Haptics& Current();

  void PlayContinuous(float intensity, float sharpness, float duration, const std::string& fallbackPreset = "");
  void PlayPreset(const std::string& preset);
  void Stop() { ++stops_; }
  const std::vector<Played>& played() const { return played_; }
  int stops() const { return stops_; }

 private:
  std::vector<Played> played_;
  int stops_ = 0;
};

}  // namespace engine
