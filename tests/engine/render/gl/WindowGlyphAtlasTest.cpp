/*
 * Asks a GlyphAtlas for one letter at many sizes, each needing a place of its own, to see what
 * happens when a glyph cannot fit and when the space runs out.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/text/Font.h"
#include "support/WindowTest.h"

namespace engine {
namespace {

class WindowGlyphAtlasTest : public enginetest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    std::string problem;
    font = Font::Load(Font::kDefaultPath, problem);
    ASSERT_TRUE(font) << problem;
    glyph = font->Shape("W", 10).front().glyph;
    atlas = std::make_unique<GlyphAtlas>();  // in the window's context
  }

  std::unique_ptr<Font> font;
  std::uint32_t glyph = 0;
  std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(WindowGlyphAtlasTest, AGlyphTooBigForTheAtlasLeavesRoomForTheRest) {
  // The oversized glyph gives null without using up the atlas, so a small one still finds its
  // place afterwards.
  EXPECT_EQ(atlas->Find(*font, glyph, 3000), nullptr);
  EXPECT_NE(atlas->Find(*font, glyph, 20), nullptr);
}

TEST_F(WindowGlyphAtlasTest, AFullAtlasStartsAfreshAndKeepsDrawingNewGlyphs) {
  LogCapture log;
  int placed = 0;
  for (int size = 20; size < 400; ++size) placed += atlas->Find(*font, glyph, size) ? 1 : 0;
  // Sizes 20 to 399 make 380 requests, and all must succeed: the one that finds the atlas full is
  // placed after the restart, not refused. The single warning shows that this happens once in the
  // run.
  EXPECT_EQ(placed, 380);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"GlyphAtlas: full; its glyphs are made again"});
}

}  // namespace
}  // namespace engine
