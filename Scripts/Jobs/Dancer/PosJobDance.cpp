/*
 * Shows the HUD's take-job button while a collider tagged Player is inside the trigger and hides
 * it on exit; other colliders are ignored.
 */
#include "Scripts/Jobs/Dancer/PosJobDance.h"

#include "Scripts/GameManger/UIManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

void PosJobDance::OfferJob(const engine::Collider& other, bool shown) {
  if (!other.gameObject()->CompareTag("Player")) return;
  const InGamePanel* hud = UIManager::Hud();
  if (engine::GameObject* button = hud ? hud->TakeJobBtn.Get() : nullptr) button->SetActive(shown);
}
