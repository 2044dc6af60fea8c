/*
 * Runs an effect through its states: Play starts emission, the end of the duration or a Stop
 * begins the fade, and Finish ends it when the fade time is used up. Each Update moves the old
 * particles before it emits, so new ones begin at the origin with age zero.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Particles still flying from an earlier run are kept; only the clock, the emission debt and the
// first-particle tracking start again.
void ParticleSystem::Play() {
  state_ = State::Playing;
  time_ = 0.0f;
  stopAsked_ = false;
  emitOwed_ = 0.0f;
  firstParticleAge_ = -1.0f;
  firstParticleDue_ = true;
}

void ParticleSystem::Stop() {
  if (state_ == State::Stopped) return;
  // Set even during a fade that began by itself, so isPlaying turns false at once while the fade
  // keeps its remaining time.
  stopAsked_ = true;
  if (state_ == State::Fading) return;
  state_ = State::Fading;
  fadeLeft_ = startLifetime;
}

void ParticleSystem::Clear() {
  state_ = State::Stopped;
  time_ = 0.0f;
  particles_.clear();
  firstParticleAge_ = -1.0f;
  firstParticleDue_ = false;
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  Simulate(dt);
  if (state_ == State::Playing) {
    time_ += dt;
    if (!loop && time_ >= duration) {
      state_ = State::Fading;
      // The overshoot is taken off the fade: with duration and lifetime 1, a frame ending at 1.05
      // leaves 0.95.
      fadeLeft_ = startLifetime - (time_ - duration);
    }
  } else if (state_ == State::Fading) {
    fadeLeft_ -= dt;
  }
  if (state_ == State::Fading && fadeLeft_ <= 0.0f) Finish();
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.position += particle.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= startLifetime; });
  AgeFirstParticle(dt);
  if (state_ == State::Playing) Emit(dt);
}

void ParticleSystem::AgeFirstParticle(float dt) {
  if (firstParticleAge_ < 0.0f) return;
  firstParticleAge_ += dt;
  if (firstParticleAge_ < startLifetime) return;
  firstParticleAge_ = -1.0f;
  onFirstParticleFinished.Invoke();
}

void ParticleSystem::Emit(float dt) {
  if (!(rateOverTime > 0.0f)) return;  // none, and no NaN owed
  emitOwed_ += rateOverTime * dt;
  // Only whole particles go out and the fraction is carried over: a rate of 10 over 0.25 seconds
  // owes 2.5, sends 2 and keeps 0.5.
  const float due = std::floor(emitOwed_);
  emitOwed_ -= due;
  const std::size_t room = kMaxParticles - std::min(particles_.size(), kMaxParticles);
  // Particles beyond the room are dropped, not owed, so a full system does not burst once space
  // frees up.
  const auto count = static_cast<std::size_t>(std::min(due, static_cast<float>(room)));
  const Vector3 origin = transform()->position();
  for (std::size_t i = 0; i < count; ++i) particles_.push_back({origin, Random::OnUnitSphere() * startSpeed, 0.0f});
  if (count > 0 && firstParticleDue_) {
    firstParticleDue_ = false;
    firstParticleAge_ = 0.0f;
  }
}

void ParticleSystem::Finish() {
  particles_.clear();
  // The state changes before the callback, so a callback that calls Play starts a run that lasts.
  state_ = State::Stopped;
  if (finished) finished();
}

}  // namespace engine
