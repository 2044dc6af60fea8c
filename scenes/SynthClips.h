#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Resources;
}  // namespace engine

// The game's sounds are named clips with the lengths they were authored with;
// with sound on, their samples are made once, when the clip is first asked for.
class SynthClips {
 public:
  // Makes a clip's samples for its length.
  using Synth = std::function<std::vector<float>(float seconds)>;

  // The clip kept under name, made now if it is not kept yet.
  static engine::AudioClip* Get(engine::Resources& resources, const std::string& name, float seconds,
                                const Synth& synth);
};
