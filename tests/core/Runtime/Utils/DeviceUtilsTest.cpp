/*
 * Checks how a screen's width, height and density become a diagonal in inches and then a phone or
 * tablet verdict. The fixture test goes through the engine's current screen, while the others pass
 * their numbers straight in and need no engine.
 */
#include "core/Runtime/Utils/DeviceUtils.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "engine/input/Screen.h"

namespace {

using ZorvGame::Core::Runtime::Utils::DeviceType;
using ZorvGame::Core::Runtime::Utils::DeviceUtils;

using DeviceUtilsTest = EngineFixture;

TEST_F(DeviceUtilsTest, ReadsTheEnginesScreen) {
  engine::Screen& screen = engine::Screen::Current();
  // The diagonal is sqrt(1600² + 1200²) = 2000 pixels, and 2000 / 200 gives the 10 inches expected
  // below.
  ASSERT_TRUE(screen.SetSize(1600, 1200));
  ASSERT_TRUE(screen.SetDpi(200));
  EXPECT_FLOAT_EQ(DeviceUtils::DeviceDiagonalSizeInInches(), 10.0f);
  EXPECT_EQ(DeviceUtils::GetDeviceType(), DeviceType::Tablet);
  ASSERT_TRUE(screen.SetSize(1920, 1080));
  // About 2203 pixels at 400 per inch make 5.5 inches.
  ASSERT_TRUE(screen.SetDpi(400));
  EXPECT_EQ(DeviceUtils::GetDeviceType(), DeviceType::Phone);
}

struct DeviceCase {
  float width, height, dpi;
  DeviceType type;
};

class DeviceTypeTest : public ::testing::TestWithParam<DeviceCase> {};

// The second case turns the first on its side, so the verdict must not depend on which side is
// longer.
TEST_P(DeviceTypeTest, TabletsAreWideAndLarge) {
  const DeviceCase& c = GetParam();
  EXPECT_EQ(DeviceUtils::TypeOf(c.width, c.height, c.dpi), c.type);
}

// 4:3 at 10 inches is a tablet; 16:9 at 7 inches and 4:3 at 5 inches are phones.
INSTANTIATE_TEST_SUITE_P(Screens, DeviceTypeTest,
                         ::testing::Values(DeviceCase{1600, 1200, 200, DeviceType::Tablet},
                                           DeviceCase{1200, 1600, 200, DeviceType::Tablet},
                                           DeviceCase{1920, 1080, 314.7f, DeviceType::Phone},
                                           DeviceCase{800, 600, 200, DeviceType::Phone}));

// Taken literally, an unknown density divides by zero and an infinite
// diagonal makes a squarish screen a tablet.
TEST(DeviceUtilsUnknownDensity, AnUnknownDensityMeansAPhone) {
  EXPECT_EQ(DeviceUtils::TypeOf(1600, 1200, 0), DeviceType::Phone);
  EXPECT_EQ(DeviceUtils::TypeOf(1600, 1200, -5), DeviceType::Phone);
  EXPECT_FLOAT_EQ(DeviceUtils::DiagonalInches(1600, 1200, 0), 0.0f);
}

}  // namespace
