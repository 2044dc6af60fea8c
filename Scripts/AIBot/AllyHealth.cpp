/*
 * Binds the health to its owner and fills it from its initial 0.
 */
#include "Scripts/AIBot/AllyHealth.h"

void AllyHealth::Initialize(IDamageable* owner) {
  owner_ = owner;
  ResetHealth();
}
