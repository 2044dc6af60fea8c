#pragma once

#include <functional>

#include "core/Runtime/Singletons/Singleton.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"

// Plays the HUD's reward bursts when the profile gains gold, gems or cups.
// Each burst calls its own completion half a second after its effect's first
// particle has finished, however many bursts of the same effect overlap.
class ParticleImageController : public ZorvGame::Core::Runtime::Singleton::Singleton<ParticleImageController> {
  ENGINE_BEHAVIOUR(ParticleImageController, "ParticleImageController")

 public:
  using Callback = std::function<void()>;

  // Seconds on real time from the first particle's end to the completion.
  static constexpr float kCompletionDelay = 0.5f;

  // Any left unset is taken from the screen hub's effect of the same name.
  engine::Handle<engine::ParticleSystem> cashEffect;
  engine::Handle<engine::ParticleSystem> gemEffect;
  engine::Handle<engine::ParticleSystem> cupEffect;

  void Init() override {}
  void OnEnable() override { TakeHubEffects(); }

  void PlayCashEffect(Callback onComplete = nullptr) { Play(cashEffect, "cash", std::move(onComplete)); }
  void PlayGemEffect(Callback onComplete = nullptr) { Play(gemEffect, "gem", std::move(onComplete)); }
  void PlayCupEffect(Callback onComplete = nullptr) { Play(cupEffect, "cup", std::move(onComplete)); }

 private:
  void TakeHubEffects();
  void Play(engine::Handle<engine::ParticleSystem>& effect, const char* name, Callback onComplete);
};
