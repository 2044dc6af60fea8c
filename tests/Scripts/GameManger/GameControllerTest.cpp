/*
 * Tests the controller that keeps the list of allies hanging out, the selected ally and the
 * delayed set-up of the player. Each test gets a fresh controller in the fixture's world and moves
 * time on by running frames of chosen length.
 */
#include "Scripts/GameManger/GameController.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Player/Player.h"
#include "support/EngineFixture.h"

namespace {

class GameControllerTest : public enginetest::EngineTest {
 protected:
  GameControllerTest() : controller(world().CreateObject("GameController")->AddComponent<GameController>()) {}

  Ally* NewAlly(const std::string& name) { return world().CreateObject(name)->AddComponent<Ally>(); }

  GameController* controller;
};

TEST_F(GameControllerTest, ItIsTheKeptInstanceOfTheTown) {
  EXPECT_EQ(GameController::Instance(), controller);
  EXPECT_TRUE(controller->GetHangingOutAllies().empty());
}

TEST_F(GameControllerTest, AtMostThreeDifferentAlliesHangOut) {
  Ally* a = NewAlly("A");
  Ally* b = NewAlly("B");
  Ally* c = NewAlly("C");
  controller->AddHangingOutAlly(a);
  // Adding the same ally again changes nothing, so a and b make two.
  controller->AddHangingOutAlly(a);
  controller->AddHangingOutAlly(b);
  EXPECT_EQ(controller->GetHangingOutAllies().size(), 2u);
  EXPECT_TRUE(controller->CanAddHangingOutAlly());
  controller->AddHangingOutAlly(c);
  // A fourth ally is turned away without displacing anyone: slot 2 still holds c.
  controller->AddHangingOutAlly(NewAlly("D"));
  ASSERT_EQ(controller->GetHangingOutAllies().size(), 3u);
  EXPECT_FALSE(controller->CanAddHangingOutAlly());
  EXPECT_EQ(controller->GetHangingOutAllies()[2].Get(), c);

  controller->RemoveHangingOutAlly(b);
  // Removing an ally that is no longer listed has no effect, and the others keep their order.
  controller->RemoveHangingOutAlly(b);
  ASSERT_EQ(controller->GetHangingOutAllies().size(), 2u);
  EXPECT_EQ(controller->GetHangingOutAllies()[0].Get(), a);
  EXPECT_EQ(controller->GetHangingOutAllies()[1].Get(), c);
}

TEST_F(GameControllerTest, TheSelectionReadsNothingOnceTheAllyIsGone) {
  Ally* ally = NewAlly("A");
  controller->SetSelectedAlly(ally);
  EXPECT_EQ(controller->GetSelectedAlly(), ally);
  world().Destroy(ally->gameObject());
  // The frame lets the destruction finish; after it the ally pointer must not be dereferenced.
  Frame();
  EXPECT_EQ(controller->GetSelectedAlly(), nullptr);
}

TEST_F(GameControllerTest, ItSetsThePlayerUpOnceATenthOfASecondAfterItStarts) {
  engine::GameObject* avatar = world().CreateObject("Player");
  Player* player = avatar->AddComponent<Player>();
  player->PlayerHealth = avatar->AddComponent<PlayerHealth>();
  controller->player = player;
  Frame(0.05);  // starts here
  // The delay counts from the end of the starting frame: 0.09 is still short of 0.1, and the next
  // 0.02 makes 0.11. Counting the first 0.05 would already give 0.14 here.
  Frame(0.09);
  EXPECT_EQ(player->PlayerHealth->healthCur, 0);
  Frame(0.02);
  EXPECT_EQ(player->PlayerHealth->healthCur, 20) << "full health after the set-up";
  // A repeated set-up would bring this back to 20, so 5 after thirty more frames shows that it ran
  // once.
  player->PlayerHealth->healthCur = 5;
  Frames(30);
  EXPECT_EQ(player->PlayerHealth->healthCur, 5);
}

}  // namespace
