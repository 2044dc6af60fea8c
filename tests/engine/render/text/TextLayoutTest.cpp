/*
 * Checks how text is broken into lines and where its glyphs land, using the engine's default font.
 * The fixture loads the font, and WidthOf measures a piece of text by laying it out without a
 * limit. Limits and expected widths come from such measurements instead of fixed numbers, so they
 * follow whatever font is loaded.
 */
#include "engine/render/text/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/text/Font.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    font = Font::Load(Font::kDefaultPath, problem);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the font
    // without checking it.
    ASSERT_TRUE(font) << problem;
  }
  // A width of 0 means no limit, so the text stays on one line unless it holds a line break.
  float WidthOf(const char* text) const { return TextLayout::Lay(*font, text, kSize, 0).size().x; }

  static constexpr int kSize = 20;
  std::unique_ptr<Font> font;
};

TEST_F(TextLayoutTest, ANewLineStartsOneLineHeightLowerAtTheLeft) {
  const TextLayout layout = TextLayout::Lay(*font, "ab\ncd", kSize, 0);
  ASSERT_EQ(layout.glyphs().size(), 4u);
  // The line break gets no glyph, so index 2 is the 'c'. Baselines grow downwards.
  const auto& c = layout.glyphs()[2];
  EXPECT_EQ(c.line, 1);
  EXPECT_EQ(c.x, 0.0f);
  EXPECT_FLOAT_EQ(c.baseline - layout.glyphs()[0].baseline, font->LineHeight(kSize));
  EXPECT_FLOAT_EQ(layout.size().y, 2 * font->LineHeight(kSize));
}

TEST_F(TextLayoutTest, AWordThatWouldPassTheWidthGoesToTheNextLine) {
  const float whole = WidthOf("gold coins");
  const struct {
    const char* name;
    float width;
    std::size_t lines;
  } cases[] = {{"no width", 0, 1}, {"exactly the width", whole, 1}, {"just short", whole - 0.5f, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayout layout = TextLayout::Lay(*font, "gold coins", kSize, c.width);
    ASSERT_EQ(layout.lineWidths().size(), c.lines);
    if (c.lines == 2) {
      EXPECT_FLOAT_EQ(layout.lineWidths()[0], WidthOf("gold")) << "the blank at the break takes no width";
      // The blank at the break keeps its glyph, number 4, though it adds no width; the 'c' of
      // "coins" is therefore number 5.
      EXPECT_EQ(layout.glyphs()[5].line, 1);
      EXPECT_EQ(layout.glyphs()[5].x, 0.0f);
    }
  }
}

TEST_F(TextLayoutTest, AWordLongerThanTheWidthStaysWholeOnItsOwnLine) {
  // The limit falls inside the word, which is still not split, and the reported size exceeds the
  // limit.
  const TextLayout layout = TextLayout::Lay(*font, "a leaderboard", kSize, WidthOf("leader"));
  ASSERT_EQ(layout.lineWidths().size(), 2u);
  EXPECT_FLOAT_EQ(layout.lineWidths()[1], WidthOf("leaderboard"));
  EXPECT_FLOAT_EQ(layout.size().x, WidthOf("leaderboard"));
}

TEST_F(TextLayoutTest, EachGlyphKnowsWhichBytesOfTheWholeTextItShows) {
  // The accented letter takes two bytes, 3 and 4, after the break at 2, so 'd' is at 5. Offsets
  // count from the start of the text, not of the line.
  const TextLayout layout = TextLayout::Lay(*font, "ab\n\u00e9d", kSize, 0);
  std::vector<std::size_t> clusters;
  for (const TextLayout::PlacedGlyph& glyph : layout.glyphs()) clusters.push_back(glyph.cluster);
  EXPECT_EQ(clusters, (std::vector<std::size_t>{0, 1, 3, 5}));
}

TEST_F(TextLayoutTest, NoTextIsOneEmptyLine) {
  const TextLayout layout = TextLayout::Lay(*font, "", kSize, 100);
  EXPECT_TRUE(layout.glyphs().empty());
  EXPECT_EQ(layout.size(), (Vector2{0, font->LineHeight(kSize)}));
}

TEST(FontTest, AMissingFileIsRefusedWithItsName) {
  std::string problem;
  EXPECT_FALSE(Font::Load("/no/such/font.ttf", problem));
  EXPECT_EQ(problem, "cannot read the font /no/such/font.ttf");
}

}  // namespace
}  // namespace engine
