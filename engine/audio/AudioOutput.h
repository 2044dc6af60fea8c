#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes when the game has an audio device: sources say what starts
// and stops, the mixer says how loud each group is. Calls come from the game
// thread. Headless none is installed and sources only keep their own time.
class AudioOutput {
 public:
  struct Voice {
    int source;  // the playing source's instance id
    AudioClip::Samples samples;
    float volume;  // 0 to 1
    bool loop;
    bool oneShot;       // plays beside the source's clip and is not replaced by its next Play
    std::string group;  // the mixer parameter whose dB it follows; empty for none
  };

  virtual ~AudioOutput() = default;

  // A source's Play replaces its clip's voice; a one-shot adds a voice.
  virtual void Play(Voice voice) = 0;
  // Every voice of the source, one-shots too.
  virtual void Stop(int source) = 0;
  virtual void SetGroupVolume(const std::string& group, float decibels) = 0;

  static AudioOutput* Current() { return current_; }
  // Null takes it away; install it before the scenes are built so no mixer setting is missed.
  static void Install(AudioOutput* output) { current_ = output; }

 private:
  static inline AudioOutput* current_ = nullptr;
};

}  // namespace engine
