/*
 * Checks which colour each material slot of a body made of several part meshes gets, and what a
 * copy shares with its template. The colours are asked for through SlotColor, so no frame is
 * drawn.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class SkinnedMeshRendererTest : public enginetest::EngineTest {
 protected:
  SkinnedMeshRendererTest() {
    red.SetColor(Color::Red());
    blue.SetColor(Color::Blue());
  }

  Material red, blue;
};

TEST_F(SkinnedMeshRendererTest, EachPartIsDrawnInItsSlotsMaterialAndWhiteWithoutOne) {
  GameObject* templateBody = world().CreateTemplate("Body");
  auto* body = templateBody->AddComponent<SkinnedMeshRenderer>();
  body->SetPartMeshes({std::make_shared<Mesh>(MeshPrimitives::Create(PrimitiveType::Box, {1, 1, 1})),
                       std::make_shared<Mesh>(MeshPrimitives::Create(PrimitiveType::Sphere, {1, 1, 1}))});
  body->SetSharedMaterials({&red, nullptr});
  EXPECT_EQ(body->SlotColor(0), Color::Red());
  EXPECT_EQ(body->SlotColor(1), Color::White());
  // Slot 5 lies past the two materials; it answers white just as the empty slot 1 does, instead of
  // reading outside the list.
  EXPECT_EQ(body->SlotColor(5), Color::White());

  auto* copy = world().Instantiate(*templateBody)->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copy, nullptr);
  // The parts are held by shared pointers, so equality here means the very same meshes, not equal
  // ones.
  EXPECT_EQ(copy->partMeshes(), body->partMeshes()) << "copies share the parts";
  copy->SetSharedMaterials({&blue, &red});
  EXPECT_EQ(copy->SlotColor(0), Color::Blue());
  EXPECT_EQ(body->SlotColor(0), Color::Red()) << "the template keeps its own";
}

}  // namespace
}  // namespace engine
