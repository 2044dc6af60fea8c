/*
 * Exercises the side bar's profile marker and its two buttons, including the camera move that goes
 * with the job board. A bar reads the profile when it starts, so each test prepares the profile,
 * board and camera first, runs a frame and only then presses a button.
 */
#include "jobs/board/LeftBar.h"

#include <string>
#include <vector>

#include "Scripts/CamController/CameraController.h"
#include "core/ui/UIPanel.h"
#include "engine/render/Camera.h"
#include "tests/jobs/board/BoardFixture.h"

namespace {

// A side bar with its profile marker; the board is made only where a test needs it.
class LeftBarTest : public BoardFixture {
 protected:
  // The bar comes back with no board attached; tests that open one must set jobPanel themselves.
  LeftBar* AddBar() {
    engine::GameObject* object = world().CreateObject("LeftBar");
    auto* bar = object->AddComponent<LeftBar>();
    bar->notify = world().CreateObject("Notify", object->transform());
    return bar;
  }
};

TEST_F(LeftBarTest, TheMarkerShowsUntilThePlayerHasSeenTheProfile) {
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "Seen" : "NotSeen");
    Profile().SetNotyfi(seen);
    // Each pass needs a new bar made after the profile is set, because the marker is decided in
    // the bar's first frame.
    LeftBar* bar = AddBar();
    Frame();
    EXPECT_EQ(bar->notify->activeSelf(), !seen);
  }
}

TEST_F(LeftBarTest, TheJobsButtonOpensTheBoard) {
  LeftBar* bar = AddBar();
  engine::GameObject* object = world().CreateObject("JobPanel");
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  bar->jobPanel = object->AddComponent<JobPanel>();
  Frame();
  bar->OpenJobPanel();
  EXPECT_TRUE(bar->jobPanel->IsVisible());
}

TEST_F(LeftBarTest, TheBoardOpensWithTheCameraZoomedAndItsCloseGlidesTheCameraBack) {
  engine::GameObject* rig = world().CreateObject("CameraRig");
  auto* camera = rig->AddComponent<CameraController>();
  camera->camera = world().CreateObject("Camera", rig->transform())->AddComponent<engine::Camera>();
  LeftBar* bar = AddBar();
  engine::GameObject* object = world().CreateObject("JobPanel");
  object->AddComponent<ZorvGame::UI::UIPanel>()->useBackground = false;
  bar->jobPanel = object->AddComponent<JobPanel>();
  Frame();
  bar->OpenJobPanel();
  // Read before another frame runs, so this is the zoom the button asks for and not a point along
  // the camera's way.
  EXPECT_EQ(camera->zoomPosition(), (engine::Vector3{0.18f, -0.1f, -0.4f}));
  // Time for the camera to move in; without it, the closing check could pass with a camera that
  // had hardly left its rest position.
  Frames(60);
  bar->jobPanel->Close();
  Frames(60);
  EXPECT_LT(engine::Vector3::Distance(camera->camera->transform()->localPosition(), CameraController::kRestPosition),
            1e-4f);
}

TEST_F(LeftBarTest, WithoutABoardOrAHouseListAButtonIsWarnedAboutAndOpensNothing) {
  LeftBar* bar = AddBar();
  Frame();
  bar->OpenJobPanel();
  bar->OpenHousePanel();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"LeftBar: no job board in the town; nothing opens",
                                      "LeftBar: no house list in the town yet; nothing opens"}));
}

}  // namespace
