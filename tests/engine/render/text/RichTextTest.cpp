/*
 * Checks how rich text markup is split into the text to draw and a colour for every byte of it.
 * Each case parses a string, compares the text left over, and turns the colours into a string of
 * letters that can be compared at a glance. Tags that are understood vanish from the text; those
 * that are not stay in it as ordinary characters.
 */
#include "engine/render/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The half alpha matters: it shows whether a tag's colour is combined with the label's alpha or
// replaces it.
constexpr Color kBase{0.2f, 0.3f, 0.4f, 0.5f};

// Each byte of the drawn text with the colour it is drawn in: 'b' for the
// label's own, 'r' red, 'g' green, 'x' anything else.
std::string ColorsOf(const RichText& rich) {
  std::string letters;
  for (std::size_t i = 0; i < rich.text().size(); ++i) {
    const Color color = rich.ColorAt(i);
    // The expected red and green carry the label's alpha, because an opaque tag colour times 0.5
    // is 0.5.
    if (color == kBase) letters += 'b';
    else if (color == Color(1, 0, 0, kBase.a)) letters += 'r';
    else if (color == Color(0, 1, 0, kBase.a)) letters += 'g';
    else letters += 'x';
  }
  return letters;
}

// Closing a nested colour returns to the one around it, hence "rgrb". A refused opening tag makes
// its closing tag plain text as well, so the colour string counts the bytes of both.
TEST(RichTextTest, TagsAreTakenOutAndColourWhatTheyEnclose) {
  const struct {
    const char* markup;
    const char* text;
    const char* colors;
  } cases[] = {
      {"plain", "plain", "bbbbb"},
      {"a<color=#FF0000>bc</color>d", "abcd", "brrb"},
      {"<color=red>a</color>", "a", "r"},
      {"<color=#00ff00ff>a</color>", "a", "g"},
      {"<color=\"#FF0000\">a</color>", "a", "r"},
      {"<color=red>a<color=#00FF00>b</color>c</color>d", "abcd", "rgrb"},
      {"<color=red>unclosed", "unclosed", "rrrrrrrr"},
      {"<b>bold</b> <i>it</i>", "bold it", "bbbbbbb"},
      {"<color=#FF0000><b>a</b></color>", "a", "r"},
      {"<color=#GG0000>a</color>", "<color=#GG0000>a</color>", "bbbbbbbbbbbbbbbbbbbbbbbb"},
      {"<color=#FF00>a", "<color=#FF00>a", "bbbbbbbbbbbbbb"},
      {"<color=nocolour>a", "<color=nocolour>a", "bbbbbbbbbbbbbbbbb"},
      {"a</color>b", "a</color>b", "bbbbbbbbbb"},
      {"<u>a</u>", "<u>a</u>", "bbbbbbbb"},
      {"a < b", "a < b", "bbbbb"},
      {"<color=red", "<color=red", "bbbbbbbbbb"},
      {"<", "<", "b"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const RichText rich = RichText::Parse(c.markup, kBase);
    EXPECT_EQ(rich.text(), c.text);
    EXPECT_EQ(ColorsOf(rich), c.colors);
  }
}

TEST(RichTextTest, TextAsWrittenKeepsItsTagsInTheBaseColour) {
  const RichText plain = RichText::AsWritten("<color=red>a</color>", kBase);
  EXPECT_EQ(plain.text(), "<color=red>a</color>");
  EXPECT_EQ(ColorsOf(plain), std::string(20, 'b'));
}

TEST(RichTextTest, ATaggedColourKeepsItsOwnAlphaTimesTheLabels) {
  // The last two digits, 80, are 128 of 255, so the result is about 0.502 * 0.5 = 0.251.
  const RichText rich = RichText::Parse("<color=#FF000080>a</color>", kBase);
  const Color color = rich.ColorAt(0);
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  EXPECT_NEAR(color.a, 128.0f / 255.0f * kBase.a, 1e-6f);
}

}  // namespace
}  // namespace engine
