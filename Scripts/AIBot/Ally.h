#pragma once

#include "Scripts/AIBot/AIType.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"

class Route;

// An allied townsperson.
class Ally : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Ally, "Ally")

 public:
  // Types the ally; placing it on its route comes with the ally's own behaviour.
  void SetAIType(AIType type, Route* route);
  AIType GetAIType() const { return aiType; }
  // The player tapped the ally: it becomes the selection, turns to the camera
  // and the camera closes in on it.
  void OnClicked();

 private:
  AIType aiType = AIType::Moving;
};
