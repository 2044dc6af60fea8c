#include "jobs/board/JobPanel.h"

#include <string>
#include <vector>

#include "core/ui/UIPanel.h"
#include "tests/jobs/board/BoardFixture.h"

namespace {

// The board, shut, with a police and a driver row; only the police job has an icon.
class JobPanelTest : public BoardFixture {
 protected:
  JobPanelTest() {
    engine::GameObject* object = world().CreateObject("JobPanel");
    auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
    screen->useBackground = false;
    screen->startHidden = true;
    screen->disableWhenHidden = true;
    board = object->AddComponent<JobPanel>();
    police = AddRow(JobType::Police, object->transform());
    driver = AddRow(JobType::Driver, object->transform());
    board->jobItems = {police, driver};
    sprites.spriteJobs[JobType::Police] = &policeIcon;
    game->spriteCollection = &sprites;
    Frame();  // the board starts shut
  }

  SpriteCollection sprites;
  engine::Sprite policeIcon{nullptr, {}, {}};
  JobPanel* board = nullptr;
  JobItem* police = nullptr;
  JobItem* driver = nullptr;
};

TEST_F(JobPanelTest, OpeningFillsEveryRowAndShowsTheBoard) {
  board->Open();
  EXPECT_TRUE(board->IsVisible());
  EXPECT_EQ(police->jobNameText->text, "Police");
  EXPECT_EQ(police->jobIcon->sprite.Get(), &policeIcon);
  EXPECT_EQ(police->levelText->text, "1");
  EXPECT_EQ(driver->jobNameText->text, "Driver");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"JobPanel: no icon for Driver; its row shows none"});
}

// The rows hear no choice while the board is shut, so opening lights the job chosen since.
TEST_F(JobPanelTest, OpeningLightsTheBorderOfTheJobChosenWhileTheBoardWasShut) {
  board->Open();
  Choose(JobType::Driver);
  board->Close();
  Frames(30);  // the board fades out and its rows stop listening
  Choose(JobType::Police);
  board->Open();
  EXPECT_TRUE(police->border->activeSelf());
  EXPECT_FALSE(driver->border->activeSelf());
  board->Close();
  Frames(30);
  Choose(JobType::None);  // a shift that ends itself
  board->Open();
  EXPECT_FALSE(police->border->activeSelf());
  EXPECT_FALSE(driver->border->activeSelf());
}

TEST_F(JobPanelTest, ChoosingAJobLeavesTheBoardOpenAndCloseShutsIt) {
  board->Open();
  police->Onclick();
  Frames(30);
  EXPECT_TRUE(board->IsVisible());
  board->Close();
  Frames(30);
  EXPECT_FALSE(board->IsVisible());
  EXPECT_EQ(jobs->currentJob, JobType::Police);
}

TEST_F(JobPanelTest, TheAvatarStandsStillWhileTheBoardIsOpen) {
  Player* avatar = world().CreateObject("Player")->AddComponent<Player>();
  GameController::Instance()->player = avatar;
  board->Open();
  EXPECT_TRUE(avatar->isCannotMove);
  board->Close();
  EXPECT_FALSE(avatar->isCannotMove);
}

TEST_F(JobPanelTest, AFreedRowIsSkipped) {
  world().Destroy(driver->gameObject());
  Frame();
  board->Open();
  EXPECT_EQ(police->jobNameText->text, "Police");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
