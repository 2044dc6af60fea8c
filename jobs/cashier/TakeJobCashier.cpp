/*
 * Starts the shift through the manager, then hides the button.
 */
#include "jobs/cashier/TakeJobCashier.h"

#include "jobs/cashier/CashierManager.h"

void TakeJobCashier::OnClick() {
  if (CashierManager* manager = CashierManager::Instance()) manager->StartCashier();
  Close();
}
