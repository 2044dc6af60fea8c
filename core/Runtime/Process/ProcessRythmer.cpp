/*
 * Feeds the engine's delta time to the manager it owns, reading isAutoUpdate afresh on every
 * Update; copying carries over the base and that switch only.
 */
#include "core/Runtime/Process/ProcessRythmer.h"

#include "engine/loop/Time.h"

namespace ZorvGame::Core::Runtime::Process {

ProcessRythmer::ProcessRythmer(const ProcessRythmer& other) : Behaviour(other), isAutoUpdate(other.isAutoUpdate) {}

void ProcessRythmer::Update() {
  if (isAutoUpdate) manager_.UpdateProcesses(engine::Time::deltaTime());
}

}  // namespace ZorvGame::Core::Runtime::Process
