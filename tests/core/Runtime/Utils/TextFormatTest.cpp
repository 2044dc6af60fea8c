/*
 * Checks filling numbered placeholders such as {0} or {1:F2} with values. One table holds texts
 * that work, the other texts that are broken. A broken text never throws: it comes back as
 * written, with a warning that names the problem.
 */
#include "core/Runtime/Utils/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/math/Vector3.h"

namespace {

using ZorvGame::Core::Runtime::Utils::TextFormat;

struct FilledCase {
  const char* name;
  // Holds the finished result, because Format takes different argument types in each case and
  // cannot be called from one loop.
  std::string filled;
  const char* expected;
};

TEST(TextFormatTest, FillsPlaceholdersInAnyOrderWithTheirFormats) {
  const std::string who = "Mia";
  // F sets the number of decimals and means two when no digit follows it. Halves round away from
  // zero, so 2.5 becomes 3 and -2.5 becomes -3, while -0.2 loses its sign and gives 0. "{{{0}}}"
  // reads as an escaped brace, the placeholder and another escaped brace.
  const FilledCase cases[] = {
      {"a text and a rounded number", TextFormat::Format("Deliver to {0} in {1:F0}s", who, 12.5f),
       "Deliver to Mia in 13s"},
      {"in any order, more than once", TextFormat::Format("{1}-{0}-{1}", 1, "b"), "b-1-b"},
      {"escaped braces", TextFormat::Format("{{{0}}} and }}{{", 7), "{7} and }{"},
      {"no placeholders", TextFormat::Format("Plain text"), "Plain text"},
      {"an empty text", TextFormat::Format(""), ""},
      {"values left unused", TextFormat::Format("{1}", 1, 2, 3), "2"},
      {"plain numbers", TextFormat::Format("{0} {1} {2} {3}", -5, 2.5, 0.1f, std::numeric_limits<std::int64_t>::max()),
       "-5 2.5 0.1 9223372036854775807"},
      {"an unsigned maximum", TextFormat::Format("{0}", std::numeric_limits<std::uint64_t>::max()),
       "18446744073709551615"},
      {"fixed decimals", TextFormat::Format("{0:F2}|{0:f1}|{0:F}|{0:}", 3.14159), "3.14|3.1|3.14|3.14159"},
      {"halves away from zero", TextFormat::Format("{0:F0} {1:F0} {2:F0} {3:F0}", 0.5, 2.5, -2.5, 1.5f), "1 3 -3 2"},
      {"a half in a decimal", TextFormat::Format("{0:F2} {1:F1}", 0.125f, -0.05), "0.13 -0.1"},
      {"no negative zero", TextFormat::Format("{0:F0}", -0.2), "0"},
      {"whole numbers with decimals", TextFormat::Format("{0:F2} {1:F0}", 7, -3), "7.00 -3"},
      {"a format on a text is left out", TextFormat::Format("{0:F2}", "Bo"), "Bo"},
      {"a vector by its one text form", TextFormat::Format("at {0}", engine::Vector3(1.5f, 0, -2.25f)),
       "at (1.50, 0.00, -2.25)"},
      {"a brace-filled value is not read again", TextFormat::Format("{0}", "{1}"), "{1}"},
  };
  engine::LogCapture capture;
  for (const FilledCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.filled, c.expected);
  }
  EXPECT_TRUE(capture.Lines().empty());
}

struct BadCase {
  const char* text;
  const char* problem;
};

TEST(TextFormatTest, ABadTextIsWarnedAboutAndShownAsWritten) {
  // Positions count from zero: "Deliver to " has 11 characters, so the brace after it is at 11.
  // Two values are passed, which makes {1} the highest valid number.
  const BadCase cases[] = {
      {"Deliver to {0", "an unclosed '{' at 11"},
      {"Gold: {0} }", "a lone '}' at 10"},
      {"Gold: } {0}", "a lone '}' at 6"},
      {"Deliver to {2}", "{2} asks for value 2 of 2"},
      {"Deliver to {}", "{} names no value"},
      {"Deliver to {x}", "{x} names no value"},
      {"Deliver to {-1}", "{-1} names no value"},
      {"Deliver to { 0}", "{ 0} names no value"},
      {"Deliver to {0,5}", "{0,5} names no value"},
      {"Deliver to {99999999999999999999}", "{99999999999999999999} names no value"},
      {"In {1:N0}s", "{1:N0} has a format its value cannot take"},
      {"In {1:F100}s", "{1:F100} has a format its value cannot take"},
      {"In {1:F-1}s", "{1:F-1} has a format its value cannot take"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case keeps earlier warnings out of the exact comparison below.
    engine::LogCapture capture;
    // The whole text stays as it was: in "Gold: {0} }" even the good placeholder is left unfilled.
    EXPECT_EQ(TextFormat::Format(c.text, "Mia", 12.5f), c.text);
    EXPECT_EQ(
        capture.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{std::string("TextFormat: ") + c.problem + " in \"" + c.text + "\"; shown as written"});
  }
}

}  // namespace
