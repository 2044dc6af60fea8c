/*
 * Checks that a sprite made from a drawing function runs it at the first texture() call, not when
 * created, and hands out the same image from then on.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteTest, ADrawnSpriteDrawsItsImageOnceWhenFirstAskedFor) {
  int draws = 0;
  const auto sprite = engine::Sprite::Drawn(
      [&] {
        ++draws;
        return std::make_unique<engine::Texture2D>(8, 8);
      },
      engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(draws, 0);
  engine::Texture2D* image = sprite->texture();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 8);
  EXPECT_EQ(sprite->texture(), image);
  EXPECT_EQ(draws, 1);
}

}  // namespace
