#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An effect that plays for its duration (or loops) and then, once its last
// particles have lived out their lifetime, stops and calls finished. Runs on
// scaled time. While emitting it sends particles out of its position in
// random directions (from engine::Random, so a seed repeats them); each flies
// straight on until its lifetime is over.
class ParticleSystem : public Behaviour {
  ENGINE_BEHAVIOUR(ParticleSystem, "Engine.ParticleSystem")

 public:
  // Past this many live particles a system emits no more, whatever its rate.
  static constexpr std::size_t kMaxParticles = 1000;

  ParticleSystem() = default;

  float duration = 1.0f;
  float startLifetime = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float rateOverTime = 10.0f;  // particles a second
  float startSpeed = 1.0f;     // metres a second
  float startSize = 0.2f;      // metres across
  Color startColor = Color::White();
  std::function<void()> finished;
  // Once per Play, when the first particle it sent out has lived its lifetime.
  UiEvent<> onFirstParticleFinished;

  struct Particle {
    Vector3 position;  // in the world
    Vector3 velocity;
    float age = 0.0f;
  };

  void Play();
  // Emission ends; the system finishes once its particles are gone.
  void Stop();
  // Stops at once, with no particles left and no finished call.
  void Clear();
  // Playing lasts while particles of a run that ended by itself still live.
  bool isPlaying() const { return state_ == State::Playing || (state_ == State::Fading && !stopAsked_); }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing; }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Fading };
  void Finish();
  void Simulate(float dt);
  void Emit(float dt);
  void AgeFirstParticle(float dt);

  State state_ = State::Stopped;
  float time_ = 0.0f;
  float fadeLeft_ = 0.0f;
  bool stopAsked_ = false;
  float emitOwed_ = 0.0f;  // the part of a particle the last frames were due
  // Age of the first particle of this Play; below zero until it is sent out or after it is reported.
  float firstParticleAge_ = -1.0f;
  bool firstParticleDue_ = false;
  std::vector<Particle> particles_;
};

}  // namespace engine
