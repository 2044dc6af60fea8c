/*
 * Pins down which texts count as an int: blanks around the number, a sign and leading zeros are
 * accepted, while anything else or a value out of range gives nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/IntText.h"

namespace {

TEST(IntText, Grammar) {
  struct Case {
    std::string text;
    std::optional<int> expected;
  };
  const std::vector<Case> cases = {
      {"12", 12},
      {"0", 0},
      {" -7 ", -7},
      {"\t+3", 3},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"--1", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    // The quotes make empty and blank texts visible in a failure message.
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(IntText::TryParse(c.text), c.expected);
  }
}

}  // namespace
