/*
 * Counts the time of a clip and its one-shots in Update, and separately asks the audio output, if
 * there is one, to sound them. Nothing is read back from the output, so isPlaying and time do not
 * depend on a device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/loop/Time.h"

namespace engine {

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::Play() {
  requests_.push_back({"Play", clip_ ? clip_->Name() : "", volume});
  time_ = 0.0f;
  // A missing or zero-length clip does not start playing; the wrap loop in Update needs a length
  // above zero to end.
  playing_ = clip_ && clip_->length() > 0.0f;
  if (clip_) Sound(*clip_, 1.0f, false);
}

void AudioSource::Stop() {
  requests_.push_back({"Stop", clip_ ? clip_->Name() : "", volume});
  playing_ = false;
  time_ = 0.0f;
  oneShotsLeft_.clear();
  if (AudioOutput* output = AudioOutput::Current()) output->Stop(GetInstanceID());
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) return;
  requests_.push_back({"PlayOneShot", clip->Name(), volume * volumeScale});
  if (clip->length() > 0.0f) oneShotsLeft_.push_back(clip->length());
  Sound(*clip, volumeScale, true);
}

// A disabled source falls silent, as its time stops.
void AudioSource::OnDisable() {
  if (AudioOutput* output = AudioOutput::Current()) output->Stop(GetInstanceID());
}

void AudioSource::Sound(const AudioClip& clip, float volumeScale, bool oneShot) const {
  AudioOutput* output = AudioOutput::Current();
  if (!output || !clip.samples()) return;
  // Worked out once, when the sound starts: volume 0.5 at scale 0.5 gives 0.25. Mute still sends a
  // voice, at zero.
  const float loudness = mute ? 0.0f : volume * volumeScale;
  output->Play({GetInstanceID(), clip.samples(), loudness, loop && !oneShot, oneShot, outputGroup});
}

void AudioSource::Update() {
  const float dt = Time::unscaledDeltaTime();
  // Done before the early return, because one-shots run out even when no clip is playing.
  for (float& left : oneShotsLeft_) left -= dt;
  std::erase_if(oneShotsLeft_, [](float left) { return left <= 0.0f; });
  if (!playing_) return;
  const AudioClip* current = clip_.Get();
  if (!current) {
    playing_ = false;
    return;
  }
  time_ += dt;
  if (time_ < current->length()) return;
  // The overshoot is kept, so a 2 second clip at 2.1 goes on from 0.1.
  if (loop) {
    while (time_ >= current->length()) time_ -= current->length();
  } else {
    playing_ = false;
    time_ = 0.0f;
  }
}

}  // namespace engine
