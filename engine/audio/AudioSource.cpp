#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace engine {

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::Play() {
  requests_.push_back({"Play", clip_ ? clip_->Name() : "", volume});
  time_ = 0.0f;
  playing_ = clip_ && clip_->length() > 0.0f;
}

void AudioSource::Stop() {
  requests_.push_back({"Stop", clip_ ? clip_->Name() : "", volume});
  playing_ = false;
  time_ = 0.0f;
  oneShotsLeft_.clear();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) return;
  requests_.push_back({"PlayOneShot", clip->Name(), volume * volumeScale});
  if (clip->length() > 0.0f) oneShotsLeft_.push_back(clip->length());
}

void AudioSource::Update() {
  const float dt = Time::unscaledDeltaTime();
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
  if (loop) {
    while (time_ >= current->length()) time_ -= current->length();
  } else {
    playing_ = false;
    time_ = 0.0f;
  }
}

}  // namespace engine
