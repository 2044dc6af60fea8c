/*
 * Gathers checks for small helpers: the empty list test, vector distance and blending, a sample of
 * the named vectors and colours, and the AutoReferencer base class. The tests share no state and
 * need no engine fixture.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/Runtime/Utils/AutoReferencer.h"
#include "core/Runtime/Utils/ColorUtils.h"
#include "core/Runtime/Utils/IListExtensions.h"
#include "core/Runtime/Utils/Vector2Utils.h"
#include "core/Runtime/Utils/Vector3Utils.h"

namespace {

using ZorvGame::Core::Runtime::Extensions::IListExtensions;
using ZorvGame::Core::Runtime::Utils::AutoReferencer;
using ZorvGame::Core::Runtime::Utils::ColorUtils;
using ZorvGame::Core::Runtime::Utils::Vector2Utils;
using ZorvGame::Core::Runtime::Utils::Vector3Utils;

TEST(IListExtensionsTest, NoListOrAnEmptyOneIsNullOrEmpty) {
  const std::vector<int>* none = nullptr;
  const std::vector<int> empty;
  // A std::list shows that the check is not tied to std::vector.
  const std::list<int> one{1};
  EXPECT_TRUE(IListExtensions::IsNullOrEmpty(none));
  EXPECT_TRUE(IListExtensions::IsNullOrEmpty(&empty));
  EXPECT_FALSE(IListExtensions::IsNullOrEmpty(&one));
}

TEST(Vector3UtilsTest, DistanceAndUnclampedLerp) {
  // The offset is (3, 4, 0), so the distance is 5.
  EXPECT_FLOAT_EQ(Vector3Utils::FastDistance({1, 2, 3}, {4, 6, 3}), 5.0f);
  engine::Vector3 result;
  // Factors outside 0 to 1 go past the ends: 1.5 * 4 gives 6 here, and 1 - 0.5 * 2 gives 0 below.
  Vector3Utils::FastLerp({0, 0, 0}, {2, 4, -2}, 1.5f, result);
  EXPECT_EQ(result, (engine::Vector3{3, 6, -3}));
  Vector3Utils::FastLerp({1, 1, 1}, {3, 3, 3}, -0.5f, result);
  EXPECT_EQ(result, (engine::Vector3{0, 0, 0}));
}

TEST(NamedValuesTest, SomeOfTheTablesValues) {
  EXPECT_EQ(Vector3Utils::One1, (engine::Vector3{-1, 1, 1}));
  EXPECT_EQ(Vector3Utils::OneYP8, (engine::Vector3{1, 1.8f, 1}));
  EXPECT_EQ(Vector3Utils::P360, (engine::Vector3{0, 0, 360}));
  EXPECT_EQ(Vector3Utils::Other2, (engine::Vector3{-0.25f, 0, 0}));
  EXPECT_EQ(Vector2Utils::Zero, (engine::Vector2{0, 0}));
  // Colour channels run from 0 to 1, so byte values are divided by 255.
  EXPECT_EQ(ColorUtils::Yellow, (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
  EXPECT_EQ(ColorUtils::Shown2, (engine::Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(ColorUtils::UIBg, (engine::Color{0, 0, 0, 204 / 255.0f}));
  EXPECT_EQ(ColorUtils::DisableButton, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(ColorUtils::Black, (engine::Color{0, 0, 0, 0}));
}

// Passes itself to its base as the template argument, as any class derived from AutoReferencer
// does.
class Referencing : public AutoReferencer<Referencing> {
  ENGINE_BEHAVIOUR(Referencing, "Tests.Referencing")
};

TEST(AutoReferencerTest, IsAPlainComponentBase) {
  // The extra brackets keep the macro from splitting its argument at the comma.
  EXPECT_TRUE((std::is_base_of_v<engine::Behaviour, Referencing>));
  EXPECT_EQ(Referencing::StaticType().FullName(), "Tests.Referencing");
}

}  // namespace
