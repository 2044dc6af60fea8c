#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  state_ = State::Playing;
  time_ = 0.0f;
  stopAsked_ = false;
  emitOwed_ = 0.0f;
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
  particles_.clear();
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  Simulate(dt);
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

void ParticleSystem::Simulate(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.position += particle.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= startLifetime; });
  if (state_ == State::Playing) Emit(dt);
}

void ParticleSystem::Emit(float dt) {
  emitOwed_ += std::max(rateOverTime, 0.0f) * dt;
  const Vector3 origin = transform()->position();
  for (; emitOwed_ >= 1.0f; emitOwed_ -= 1.0f)
    particles_.push_back({origin, Random::OnUnitSphere() * startSpeed, 0.0f});
}

void ParticleSystem::Finish() {
  particles_.clear();
  state_ = State::Stopped;
  if (finished) finished();
}

}  // namespace engine
