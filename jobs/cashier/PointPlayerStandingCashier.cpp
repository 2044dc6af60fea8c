/*
 * Filters trigger contacts down to the tagged player, then opens or closes the manager's offer;
 * without a manager, an offer or a selected cashier job nothing happens.
 */
#include "jobs/cashier/PointPlayerStandingCashier.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "jobs/cashier/CashierManager.h"

void PointPlayerStandingCashier::Offer(const engine::Collider& other, bool shown) {
  if (!other.gameObject()->CompareTag("Player")) return;
  const CashierManager* manager = CashierManager::Instance();
  TakeJobCashier* offer = manager ? manager->takeJobCashier.Get() : nullptr;
  if (!offer || !manager->IsCashierJobSelected()) return;
  if (shown) offer->Open();
  else offer->Close();
}
