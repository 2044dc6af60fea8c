/*
 * Runs a tutorial line between two objects for one second of frames and checks its end points and
 * the scroll of its material.
 */
#include "Scripts/UI/InGame/OfferMaterial.h"

#include "Scripts/UI/InGame/TutorialLine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class OfferMaterialTest : public enginetest::EngineTest {};

TEST_F(OfferMaterialTest, TheTutorialLineRunsFromThePlayerToItsDestinationAndScrollsWithTime) {
  engine::Material material("Guide");
  engine::GameObject* player = world().CreateObject("Player");
  engine::GameObject* goal = world().CreateObject("Goal");
  goal->transform()->SetPosition({4, 0, 9});
  engine::GameObject* object = world().CreateObject("GuideLine");
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(&material);
  auto* guide = object->AddComponent<TutorialLine>();
  guide->lineRenderer = line;
  guide->player = player->transform();
  guide->destination = goal->transform();
  guide->offset = {0.0f, -1.0f, 0.0f};
  guide->speed = 2.0f;
  Frame(0.0);
  // The player moves after the line has started, so its first point has to follow the player each
  // frame and not keep the starting place.
  player->transform()->SetPosition({1, 0, 1});
  Frames(4, 0.25);
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->positions()[0], (Vector3{1, 0, 1}));
  EXPECT_EQ(line->positions()[1], (Vector3{4, 0, 9}));
  // Offset times speed times elapsed time gives the scroll: -1 x 2 x (4 x 0.25 s) = -2.
  EXPECT_NEAR(line->material()->mainTextureOffset().y, -2.0f, 1e-4f);
  EXPECT_NEAR(guide->offsetCur().y, -2.0f, 1e-4f);
}

}  // namespace
