/*
 * Checks that Shapes::Add gives an object a mesh of the asked size and a material of the asked
 * colour, or a warning and no renderer when a side is zero. The tests make named objects in the
 * fixture's world through one helper and inspect the renderer it returns.
 */
#include "scenes/Shapes.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/Color32.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PrimitiveType;

class ShapesTest : public enginetest::EngineTest {
 protected:
  engine::MeshRenderer* Add(const char* name, PrimitiveType kind, engine::Vector3 size, engine::Color colour) {
    return Shapes::Add(engine.resources(), *world().CreateObject(name), kind, size, colour);
  }
};

TEST_F(ShapesTest, AnObjectShowsItsShapeAtItsSizeInItsColour) {
  const engine::Color brick{0.7f, 0.3f, 0.2f};
  engine::MeshRenderer* house = Add("House", PrimitiveType::Box, {8, 5, 6}, brick);
  ASSERT_NE(house, nullptr);
  ASSERT_NE(house->mesh(), nullptr);
  EXPECT_EQ(house->mesh()->bounds().size, (engine::Vector3{8, 5, 6}));
  EXPECT_EQ(house->gameObject()->GetComponent<engine::MeshRenderer>(), house);
  const engine::Color drawn = house->DrawColor();
  // The drawn colour goes through 8-bit channels, so it can differ slightly: 0.7 times 255 is
  // 178.5, which no whole step holds exactly.
  EXPECT_NEAR(drawn.r, brick.r, 1.0f / 255);
  EXPECT_NEAR(drawn.g, brick.g, 1.0f / 255);
  EXPECT_NEAR(drawn.b, brick.b, 1.0f / 255);
}

TEST_F(ShapesTest, ObjectsOfOneColourShareOneMaterial) {
  engine::MeshRenderer* oak = Add("Oak", PrimitiveType::Sphere, {3, 3, 3}, engine::Color::Green());
  engine::MeshRenderer* pine = Add("Pine", PrimitiveType::Cone, {2, 4, 2}, engine::Color::Green());
  engine::MeshRenderer* post = Add("Post", PrimitiveType::Cylinder, {0.2f, 3, 0.2f}, engine::Color::Gray());
  // Pointers are compared, so two separate materials of the same green would fail here.
  EXPECT_EQ(oak->sharedMaterial(), pine->sharedMaterial());
  EXPECT_NE(oak->sharedMaterial(), post->sharedMaterial());
  EXPECT_EQ(post->DrawColor(), engine::Color32::From(engine::Color::Gray()).ToColor());
}

TEST_F(ShapesTest, ASideOfZeroLeavesTheObjectUnseenWithAWarning) {
  engine::LogCapture log;
  EXPECT_EQ(Add("Ghost", PrimitiveType::Box, {1, 0, 1}, engine::Color::White()), nullptr);
  // The object itself stays in the world and can be found; it just gets no renderer.
  EXPECT_EQ(world().Find("Ghost")->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
