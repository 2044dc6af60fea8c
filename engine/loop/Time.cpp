/*
 * Reads and sets the current engine's TimeState, so an engine must exist. During a fixed step,
 * deltaTime and time answer with the fixed-step values, while the other readings stay as they are.
 */
#include "engine/loop/Time.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step above zero; with a step of 0 the engine's fixed-step loop would never
// end.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
double Time::time() { return State().inFixedStep ? State().fixedTime : State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
std::uint64_t Time::frameCount() { return State().frameCount; }

}  // namespace engine
