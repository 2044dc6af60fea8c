#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Strict number reading for the command line and scripts: the whole text must
// be the number.
class ScriptNumbers {
 public:
  static std::optional<double> ParseSeconds(const std::string& text);
  static std::optional<double> ParseFloat(const std::string& text);
  static std::optional<int> ParseInt(const std::string& text);
  static std::optional<std::uint64_t> ParseUnsigned(const std::string& text);
};
