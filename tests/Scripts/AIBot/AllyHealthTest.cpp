/*
 * Checks that health is a plain number which may drop below zero, and that a reset fills it to the
 * maximum in force at that moment.
 */
#include "Scripts/AIBot/AllyHealth.h"

#include <gtest/gtest.h>

#include "core/EngineFixture.h"

namespace {

class AllyHealthTest : public EngineFixture {
 protected:
  AllyHealth* health = world().CreateObject("Ally")->AddComponent<AllyHealth>();
};

TEST_F(AllyHealthTest, DamagePastTheRestGoesBelowZeroAndAResetFillsItAgain) {
  health->Initialize(nullptr);
  EXPECT_EQ(health->CurrentHealth(), 20) << "a template that leaves its full health";
  // Raising the maximum leaves the current health at 20, so taking off 50 gives -30.
  health->maxHealth = 35;
  health->SetCurrentHealth(health->CurrentHealth() - 50);
  EXPECT_EQ(health->CurrentHealth(), -30);
  health->ResetHealth();
  EXPECT_EQ(health->CurrentHealth(), 35);
}

}  // namespace
