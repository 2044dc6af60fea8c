/*
 * Appends each haptics request to a list in call order, with no playback.
 */
#include "engine/services/Haptics.h"

#include "engine/loop/Engine.h"

namespace engine {

Haptics& Haptics::Current() { return Engine::Current().System<Haptics>(); }

void Haptics::PlayContinuous(float intensity, float sharpness, float duration, const std::string& fallbackPreset) {
  played_.push_back({"continuous", fallbackPreset, intensity, sharpness, duration});
}

// A preset carries its own name as the pattern, with no fallback and zeros for the numbers.
void Haptics::PlayPreset(const std::string& preset) { played_.push_back({preset, "", 0.0f, 0.0f, 0.0f}); }

}  // namespace engine
