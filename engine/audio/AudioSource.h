#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace engine {

// Plays clips: it keeps time as a real source would (on unscaled time) and
// records every request; with an audio output installed it also hands the
// output what to sound.
class AudioSource : public Behaviour {
  ENGINE_BEHAVIOUR(AudioSource, "Engine.AudioSource")

 public:
  struct Request {
    std::string what;  // "Play", "Stop" or "PlayOneShot"
    std::string clip;
    float volume;
  };

  AudioSource() = default;

  AudioClip* clip() const { return clip_.Get(); }
  void SetClip(AudioClip* clip) { clip_.Reset(clip); }
  bool loop = false;
  float volume = 1.0f;
  bool mute = false;
  bool playOnAwake = false;
  // The mixer parameter (say "BGVolume") whose dB sets this source's loudness; empty: full loudness.
  std::string outputGroup;

  // From the start of the clip.
  void Play();
  void Stop();
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_ || !oneShotsLeft_.empty(); }
  float time() const { return time_; }
  const std::vector<Request>& requests() const { return requests_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Sound(const AudioClip& clip, float volumeScale, bool oneShot) const;

  Handle<AudioClip> clip_;
  bool playing_ = false;
  float time_ = 0.0f;
  std::vector<float> oneShotsLeft_;
  std::vector<Request> requests_;
};

}  // namespace engine
