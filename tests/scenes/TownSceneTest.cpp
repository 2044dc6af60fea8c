/*
 * Builds the loaded town layout into a world and checks that its markers, solids, decorations,
 * collision layers and walkable mesh agree with the data. The content is loaded once for the suite
 * and shared through a static pointer, while each test gets its own world with the layout added
 * and one frame run. The object checks look things up by the names in the layout, so those names
 * are the link between data and scene.
 */
#include "scenes/TownScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/Data/Content/ContentLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

// The shipped layout built into a fresh world, without the town's managers.
class TownSceneTest : public enginetest::EngineTest {
 protected:
  static void SetUpTestSuite() {
    std::vector<ContentProblem> problems;
    // The static pointer takes over ownership through release, and TearDownTestSuite deletes the
    // content. Problems found while loading are not examined here.
    content_ = ContentLoader::Load(ContentLoader::DefaultDirectory(), problems).release();
  }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }

  TownSceneTest() {
    TownScene::AddLayout(world(), engine.resources(), Town());
    Frame();
  }
  // Valid between SetUpTestSuite and TearDownTestSuite, while content_ is set.
  static const TownLayout& Town() { return content_->town; }

 private:
  static GameContent* content_;
};

GameContent* TownSceneTest::content_ = nullptr;

TEST_F(TownSceneTest, EveryMarkerIsAnEmptyObjectFoundByItsNameWhereTheLayoutPutsIt) {
  for (const TownLayout::Marker& marker : Town().markers) {
    SCOPED_TRACE(marker.name);
    engine::GameObject* object = world().Find(marker.name);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform()->position(), marker.position);
    EXPECT_EQ(object->GetComponent<engine::MeshRenderer>(), nullptr);
  }
  EXPECT_TRUE(world().Find("CashierCounter")->CompareTag("pointcashier"));
}

TEST_F(TownSceneTest, EverySolidBlocksOnItsLayerAndEveryPieceIsSeen) {
  for (const TownLayout::Piece& solid : Town().solids) {
    SCOPED_TRACE(solid.name);
    engine::GameObject* object = world().Find(solid.name);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(engine::LayerMask::LayerToName(object->layer()), solid.layer);
    ASSERT_NE(object->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
  }
  for (const TownLayout::Piece& decoration : Town().decorations) {
    SCOPED_TRACE(decoration.name);
    engine::GameObject* object = world().Find(decoration.name);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    // A decoration is seen but must not block, which is what sets it apart from a solid.
    EXPECT_EQ(object->GetComponent<engine::BoxCollider>(), nullptr);
  }
}

TEST_F(TownSceneTest, ARayDownOntoABuildingStopsOnItsTop) {
  for (const char* name : {"Bank", "Apartment", "Ladder", "StairStep20"}) {
    SCOPED_TRACE(name);
    const TownLayout::Piece* building = Town().FindSolid(name);
    ASSERT_NE(building, nullptr);
    engine::RaycastHit hit;
    // A piece's position is its centre, so its top is half its height above that: a piece 10 high
    // centred at y 5 ends at y 10. The ray starts 50 above the centre, which is outside a piece
    // less than 100 high.
    const engine::Vector3 above = building->position + engine::Vector3{0, 50, 0};
    ASSERT_TRUE(engine::Physics::Raycast(above, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->Name(), name);
    EXPECT_NEAR(hit.point.y, building->position.y + building->size.y / 2, 0.01f);
  }
}

TEST_F(TownSceneTest, ProjectilesPassThroughCarZonesAndEachOther) {
  const int projectile = engine::LayerMask::NameToLayer("Projectile");
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(projectile, engine::LayerMask::NameToLayer("CarZone")));
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(projectile, projectile));
  // Buildings must still stop projectiles; this check would fail if the projectile layer ignored
  // everything.
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(projectile, engine::LayerMask::NameToLayer("Building")));
}

// The mesh cut from the live colliders is the one baked from the layout, and the avatar starts on it.
TEST_F(TownSceneTest, TheSceneWalksOnTheMeshTheLayoutBakes) {
  engine::NavSystem* navigation = engine::NavSystem::Find();
  ASSERT_TRUE(navigation->Build());
  // The count is saved before Load puts the baked mesh in place of the built one. The two are
  // compared by their number of polygons.
  const int built = navigation->mesh()->polygonCount();
  ASSERT_TRUE(navigation->Load(Town().bakedNavMesh));
  EXPECT_EQ(navigation->mesh()->polygonCount(), built);
  engine::NavMeshHit hit;
  const engine::Vector3 spawn = Town().FindMarker(Town().playerSpawn)->position;
  ASSERT_TRUE(engine::NavMesh::SamplePosition(spawn, hit, 0.5f));
  EXPECT_LT(engine::Vector3::Distance(hit.position, spawn),
            0.2f);  // the mesh stands up to a cell height above the ground
  // The centre of the Bank lies inside a solid, so no walkable point may be found within 0.5 of
  // it.
  EXPECT_FALSE(engine::NavMesh::SamplePosition(Town().FindSolid("Bank")->position, hit, 0.5f));
}

}  // namespace
