#include "Scripts/GameManger/GameController.h"

#include <algorithm>

#include "Scripts/AIBot/Ally.h"

// Nothing to start until the avatar joins.
void GameController::Init() {}

bool GameController::CanAddHangingOutAlly() const {
  return static_cast<int>(hangingOutAllies.size()) < maxHangingOutAllies;
}

void GameController::AddHangingOutAlly(Ally* ally) {
  if (!ally || !CanAddHangingOutAlly()) return;
  if (std::find(hangingOutAllies.begin(), hangingOutAllies.end(), ally) != hangingOutAllies.end()) return;
  hangingOutAllies.emplace_back(ally);
}

void GameController::RemoveHangingOutAlly(Ally* ally) {
  const auto found = std::find(hangingOutAllies.begin(), hangingOutAllies.end(), ally);
  if (found != hangingOutAllies.end()) hangingOutAllies.erase(found);
}
