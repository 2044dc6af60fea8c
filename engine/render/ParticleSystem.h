#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace engine {

// An effect that plays for its duration (or loops) and then, once its last
// particles have lived out their lifetime, stops and calls finished. Runs on
// scaled time.
class ParticleSystem : public Behaviour {
  ENGINE_BEHAVIOUR(ParticleSystem, "Engine.ParticleSystem")

 public:
  ParticleSystem() = default;

  float duration = 1.0f;
  float startLifetime = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  std::function<void()> finished;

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

  void OnEnable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Fading };
  void Finish();

  State state_ = State::Stopped;
  float time_ = 0.0f;
  float fadeLeft_ = 0.0f;
  bool stopAsked_ = false;
};

}  // namespace engine
