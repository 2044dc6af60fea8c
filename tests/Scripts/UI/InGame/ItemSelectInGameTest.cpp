/*
 * Selects slots placed beside the HUD and checks that they share one static list and keep at most
 * one of them lit. Selecting another slot moves the light, while selecting the lit slot again
 * clears it and takes the HUD out of shooting mode.
 */
#include "Scripts/UI/InGame/ItemSelectInGame.h"

#include <gmock/gmock.h>

#include "tests/Scripts/UI/InGame/HudFixture.h"

namespace {

using ::testing::ElementsAre;

// Three slots beside the HUD, the last without a highlight.
class ItemSelectInGameTest : public hudtest::HudFixture {
 protected:
  ItemSelectInGameTest() {
    engine::World::Batch batch(world());
    first = Slot("SlotA", true);
    second = Slot("SlotB", true);
    bare = Slot("SlotC", false);
  }

  ItemSelectInGame* Slot(const char* name, bool withHighlight) {
    engine::GameObject* object = world().CreateObject(name);
    auto* slot = object->AddComponent<ItemSelectInGame>();
    if (withHighlight) slot->ItemSelect = world().CreateObject(std::string(name) + "Highlight", object->transform());
    return slot;
  }
  // Needs a slot with a highlight, so it cannot be used on the bare one.
  static bool Lit(const ItemSelectInGame& slot) { return slot.ItemSelect->activeSelf(); }

  ItemSelectInGame* first = nullptr;
  ItemSelectInGame* second = nullptr;
  ItemSelectInGame* bare = nullptr;
};

TEST_F(ItemSelectInGameTest, TheSlotsOfTheSceneActAsOneRadioGroup) {
  EXPECT_EQ(ItemSelectInGame::allItems().size(), 3u);
  EXPECT_FALSE(Lit(*first));
  first->Select();
  second->Select();
  EXPECT_FALSE(first->isSelected);
  EXPECT_FALSE(Lit(*first));
  EXPECT_TRUE(second->isSelected);
  EXPECT_TRUE(Lit(*second));
  bare->Select();  // no highlight: nothing changes
  EXPECT_TRUE(second->isSelected);
  EXPECT_FALSE(bare->isSelected);
  // Moving the selection from slot to slot raises no animation.
  EXPECT_TRUE(animations.empty());
}

TEST_F(ItemSelectInGameTest, SelectingTheSelectedSlotClearsItLeavesShootingAndRunsTwice) {
  panel->OnChangeToGun();
  // Entering shooting mode raises HoldGun, which is dropped here so that the list holds what the
  // two selections raise.
  animations.clear();
  first->Select();
  first->Select();
  EXPECT_FALSE(first->isSelected);
  EXPECT_FALSE(Lit(*first));
  EXPECT_FALSE(Shown("ShootBtn"));
  EXPECT_THAT(animations, ElementsAre("Run", "Run"));
  world().Destroy(first->gameObject());
  // The destroyed slot is gone from the shared list once a frame has run.
  Frame(kFrame);
  EXPECT_EQ(ItemSelectInGame::allItems().size(), 2u);
}

}  // namespace
