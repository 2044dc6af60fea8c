#include "core/Runtime/TickableManager/TickableBehaviour.h"

#include <functional>
#include <typeindex>

#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace ZorvGame::Core::Runtime::TickManager {

// Freed while still listed (its disable handling was replaced): leave the list
// rather than be stepped as freed memory.
TickableBehaviour::~TickableBehaviour() {
  if (isAdded)
    if (TickManager* manager = registeredWith.Get()) manager->RemoveTickable(this);
}

// One value for every tickable: they all share one list, in registration order.
int TickableBehaviour::GetId() {
  static const int id = static_cast<int>(std::hash<std::type_index>()(typeid(TickableBehaviour)));
  return id;
}

void TickableBehaviour::OnTickableEnabled() {
  if (isAdded) return;
  TickManager* manager = TickManager::Instance();
  if (!manager) {
    engine::Log::Warning("There is no TickManager to tick " + gameObject()->Name());
    return;
  }
  manager->AddTickable(this);
  registeredWith = manager;
  isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
  if (!isAdded) return;
  if (TickManager* manager = registeredWith.Get()) manager->RemoveTickable(this);
  registeredWith = nullptr;
  isAdded = false;
}

}  // namespace ZorvGame::Core::Runtime::TickManager
