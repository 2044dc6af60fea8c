/*
 * Passes enabling to the object's World and routines to the current RoutineScheduler, keeping no
 * list of routines of its own.
 */
#include "engine/object/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

// A copy starts its life afresh: only the enabled flag is a value of the original.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
  // Without an object there is no world to run the hooks, so the flag alone changes.
  if (GameObject* object = gameObject()) World::Of(*object).SetBehaviourEnabled(*this, enabled);
  else enabled_ = enabled;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  GameObject* object = gameObject();
  // The enabled flag is not asked, so a disabled behaviour on an active object is not refused
  // here; a refusal returns an empty handle.
  if (!object || !object->activeInHierarchy() || object->IsPendingDestroy() || IsPendingDestroy() ||
      object->IsTemplate()) {
    Log::Warning("Routine couldn't be started because the game object '" + (object ? object->Name() : std::string()) +
                 "' is inactive!");
    return {};
  }
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::Current().StopAll(*this); }

}  // namespace engine
