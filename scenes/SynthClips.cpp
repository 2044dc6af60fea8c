/*
 * Makes each named sound on its first request and files it in the resources, where later requests
 * find it.
 */
#include "scenes/SynthClips.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Resources.h"

engine::AudioClip* SynthClips::Get(engine::Resources& resources, const std::string& name, float seconds,
                                   const Synth& synth) {
  if (auto* clip = resources.Load<engine::AudioClip>(name)) return clip;
  auto clip = std::make_unique<engine::AudioClip>(name, seconds);
  // Without an audio output the clip is kept with no samples.
  if (engine::AudioOutput::Current()) clip->SetSamples(synth(seconds));
  engine::AudioClip* kept = clip.get();
  resources.AddAsset(name, std::move(clip));
  return kept;
}
