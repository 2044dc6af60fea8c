#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Our own mixer: the voices the sources start, each at its volume times its
// group's gain, summed into interleaved stereo at AudioClip::kSampleRate.
//
// Threads: Play, Stop and SetGroupVolume run on the game thread and only queue
// a command under a short mutex; Mix runs on the audio device's thread, takes
// the whole queue in one swap under the same mutex, and owns the voices alone.
class SoftwareMixer : public AudioOutput {
 public:
  // Past this a new voice takes the place of the oldest one-shot, or else of the oldest voice.
  static constexpr std::size_t kMaxVoices = 32;
  // A stopped or replaced voice that has sounded fades out over this many frames (5 ms), not to click.
  static constexpr int kFadeFrames = 240;

  SoftwareMixer();

  void Play(Voice voice) override;
  void Stop(int source) override;
  void SetGroupVolume(const std::string& group, float decibels) override;

  // Fills frames of interleaved stereo (left, right), each sample in [-1, 1].
  void Mix(float* stereoOut, int frames);
  // Voices sounding after the last Mix; for the audio thread and tests.
  std::size_t VoiceCount() const { return voices_.size(); }

  // 0 dB is 1, -80 dB and below is silence.
  static float GainOf(float decibels);

 private:
  struct Command {
    enum class Kind { Play, Stop, Group } kind;
    Voice voice;
    float decibels = 0.0f;
  };
  struct Playing {
    Voice voice;
    std::size_t position = 0;
    int fadeLeft = -1;  // frames of its fade-out; -1 while not fading
  };

  void Queue(Command command);
  void Apply(Command& command);
  void Start(Voice& voice);
  // Voices that have not sounded go at once; the others fade out.
  void FadeOut(const std::function<bool(const Playing&)>& which);
  float GroupGain(const std::string& group) const;
  // Adds the voice's next frames to the output; false once a one-time voice has ended.
  bool MixVoice(Playing& playing, float* stereoOut, int frames) const;

  std::mutex queueMutex_;
  std::vector<Command> queued_;  // guarded by queueMutex_
  std::vector<Command> taken_;   // the audio thread's
  std::vector<Playing> voices_;
  std::map<std::string, float> groupGains_;
};

}  // namespace engine
