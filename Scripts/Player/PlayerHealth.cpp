#include "Scripts/Player/PlayerHealth.h"

#include "Scripts/Player/Player.h"

void PlayerHealth::TakeDamage(int damage) {
  healthCur -= damage;
  if (healthCur > 0) return;
  if (::Player* owner = Player.Get()) owner->Die();  // a dead avatar ignores it
}
