/*
 * Advances a manual clock, steps once and expects frame one.
 */
#include <gtest/gtest.h>
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
TEST(Smoke, Steps) { engine::ManualClock c; engine::Engine e(c); c.Advance(0.1); e.Step(); EXPECT_EQ(e.time().frameCount, 1u); }
