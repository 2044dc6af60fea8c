/*
 * Starts a reward effect and runs the caller's completion once the first particle has finished and
 * the delay has passed. Handles left empty are filled from the screen hub, on enable and again
 * when a burst finds its effect missing.
 */
#include "Scripts/UI/InGame/ParticleImageController.h"

#include <memory>

#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

void ParticleImageController::TakeHubEffects() {
  const UIManager* hub = UIManager::Instance();
  if (!hub) return;
  if (!cashEffect) cashEffect = hub->cashEffect;
  if (!gemEffect) gemEffect = hub->gemEffect;
  if (!cupEffect) cupEffect = hub->cupEffect;
}

// A missing effect skips the burst but not its completion, which may pay out.
void ParticleImageController::Play(engine::Handle<engine::ParticleSystem>& effect, const char* name,
                                   Callback onComplete) {
  if (!effect) TakeHubEffects();
  engine::ParticleSystem* system = effect.Get();
  if (!system) {
    engine::Log::WarningF("ParticleImageController: no {0} effect; the burst is skipped", name);
    if (onComplete) onComplete();
    return;
  }
  system->Play();
  // The listener must know its own id to remove itself, but AddListener returns the id only after
  // the lambda is built, so both share it through this pointer.
  auto listener = std::make_shared<engine::UiEvent<>::ListenerId>(0);
  engine::Handle<engine::ParticleSystem> played = system;
  *listener = system->onFirstParticleFinished.AddListener(*this, [this, played, listener, onComplete] {
    if (engine::ParticleSystem* finished = played.Get()) finished->onFirstParticleFinished.RemoveListener(*listener);
    if (onComplete) engine::Tweens::DelayedCall(kCompletionDelay, onComplete)->SetTarget(this);
  });
}
