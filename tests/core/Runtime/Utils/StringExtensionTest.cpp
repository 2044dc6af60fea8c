/*
 * Checks when a text counts as blank: no text, an empty one, or one made up only of whitespace,
 * including whitespace beyond ASCII.
 */
#include "core/Runtime/Utils/StringExtension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ZorvGame::Core::Runtime::Extensions::StringExtension;

struct BlankCase {
  const char* text;
  bool blank;
};

class StringExtensionTest : public ::testing::TestWithParam<BlankCase> {};

TEST_P(StringExtensionTest, KnowsABlankText) {
  EXPECT_EQ(StringExtension::IsNullOrWhitespace(GetParam().text), GetParam().blank);
  // The std::string overload must agree with the pointer one.
  EXPECT_EQ(StringExtension::IsNullOrWhitespace(std::string(GetParam().text)), GetParam().blank);
}

// The escaped bytes are UTF-8. A lone \xC2 is a sequence cut short; it counts as text, so the
// result is false.
INSTANTIATE_TEST_SUITE_P(Texts, StringExtensionTest,
                         ::testing::Values(BlankCase{"", true}, BlankCase{"\t  ", true}, BlankCase{"  a  ", false},
                                           BlankCase{"\r\n\v\f", true}, BlankCase{"\xC2\xA0\xE3\x80\x80", true},
                                           BlankCase{"\xE2\x80\xA8 \xC2\x85", true}, BlankCase{"\xC2", false},
                                           BlankCase{"\xE2\x80\x8B", false}, BlankCase{"x", false}));

TEST(StringExtensionNull, NoTextIsBlank) { EXPECT_TRUE(StringExtension::IsNullOrWhitespace(nullptr)); }

}  // namespace
