#include "engine/render/ParticleSystem.h"

#include "engine/loop/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  state_ = State::Playing;
  time_ = 0.0f;
  stopAsked_ = false;
}

void ParticleSystem::Stop() {
  if (state_ == State::Stopped) return;
  stopAsked_ = true;
  if (state_ == State::Fading) return;
  state_ = State::Fading;
  fadeLeft_ = startLifetime;
}

void ParticleSystem::Clear() {
  state_ = State::Stopped;
  time_ = 0.0f;
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  if (state_ == State::Playing) {
    time_ += dt;
    if (!loop && time_ >= duration) {
      state_ = State::Fading;
      fadeLeft_ = startLifetime - (time_ - duration);
    }
  } else if (state_ == State::Fading) {
    fadeLeft_ -= dt;
  }
  if (state_ == State::Fading && fadeLeft_ <= 0.0f) Finish();
}

void ParticleSystem::Finish() {
  state_ = State::Stopped;
  if (finished) finished();
}

}  // namespace engine
