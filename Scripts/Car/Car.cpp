/*
 * Keeps a car's seated flag, highlight and guide line in step with the avatar, and takes the car
 * out of play. ReturnToPool is the one path that also unties the player: it gets a seated avatar
 * out, drops the links to the car, then resets the car before it is pooled or destroyed.
 */
#include "Scripts/Car/Car.h"

#include "Scripts/Car/UICarMove.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/object/World.h"

void Car::EnterCar() {
  isJoin = true;
  SetOutline(false);
}

void Car::ExitCar() {
  isJoin = false;
  SetOutline(false);
  if (ScrollingArrow* line = scrollArrow.Get()) line->gameObject()->SetActive(false);
}

void Car::ShowGuideLine(engine::Transform* target) {
  ScrollingArrow* line = scrollArrow.Get();
  if (!line) return;
  line->SetTarget(target);
  line->UpdateLineTarget();
}

void Car::OnTickableUpdated(float /*dt*/) {
  if (ScrollingArrow* line = scrollArrow.Get()) line->UpdateLineTarget();
}

void Car::SetOutline(bool shown) {
  if (engine::Behaviour* highlight = outline.Get()) highlight->SetEnabled(shown);
}

void Car::ReturnToPool() {
  GameController* controller = GameController::Instance();
  Player* player = controller ? controller->player.Get() : nullptr;
  InGamePanel* hud = UIManager::Hud();
  if (player && player->currentCar == this) {
    UICarMove* overlay = hud ? hud->uiCarMove.Get() : nullptr;
    // Runs before the links below are cleared: OutCar finds the car through the player's PlayerCar
    // and would return early without it.
    if (isJoin && overlay) overlay->OutCar();
    player->currentCar = nullptr;
    if (::PlayerCar* reach = player->playerCar.Get()) reach->currentCar = nullptr;
    if (hud) hud->HideCarBtn();
  }
  ExitCar();
  // A copy made outside the pools has no place to go back to, so it is hidden at once and
  // destroyed.
  if (!pooled_) {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    return;
  }
  GameManager* game = GameManager::Instance();
  if (ObjectPool* pool = game ? game->Pool.Get() : nullptr) pool->DestroyCar(carType, this);
}
