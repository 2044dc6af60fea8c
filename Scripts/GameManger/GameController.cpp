/*
 * Sets up the avatar a moment after the scene starts and keeps a capped list of allies without
 * duplicates.
 */
#include "Scripts/GameManger/GameController.h"

#include <algorithm>

#include "Scripts/AIBot/Ally.h"
#include "core/Runtime/Utils/WaitUtils.h"

using ZorvGame::Core::Runtime::Utils::WaitUtils;

void GameController::Init() {}

::Player* GameController::Avatar() {
  const GameController* game = Instance();
  return game ? game->player.Get() : nullptr;
}

void GameController::Start() { StartRoutine(SetUpPlayer()); }

// The avatar's set-up reads what the other managers make when they start.
engine::Routine GameController::SetUpPlayer() {
  co_await WaitUtils::Wait0p1Sec;
  // The handle is read after the wait, so an avatar that is gone by then is skipped.
  if (::Player* avatar = player.Get()) avatar->SetInfo();
}

bool GameController::CanAddHangingOutAlly() const {
  return static_cast<int>(hangingOutAllies.size()) < maxHangingOutAllies;
}

void GameController::AddHangingOutAlly(Ally* ally) {
  // With three allies listed, a fourth is dropped silently; callers can ask CanAddHangingOutAlly
  // first.
  if (!ally || !CanAddHangingOutAlly()) return;
  if (std::find(hangingOutAllies.begin(), hangingOutAllies.end(), ally) != hangingOutAllies.end()) return;
  hangingOutAllies.emplace_back(ally);
}

void GameController::RemoveHangingOutAlly(Ally* ally) {
  // An ally that is not listed leaves the list unchanged.
  const auto found = std::find(hangingOutAllies.begin(), hangingOutAllies.end(), ally);
  if (found != hangingOutAllies.end()) hangingOutAllies.erase(found);
}
