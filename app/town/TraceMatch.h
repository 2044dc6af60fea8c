#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// A trace line a script waits for: its kind and FIELD=VALUE pairs, each value
// compared as the trace writes it (a string, a number or true / false).
class TraceMatch {
 public:
  // From "KIND [FIELD=VALUE]..."; fills problem on a malformed pair.
  static std::optional<TraceMatch> Parse(const std::vector<std::string>& words, std::string& problem);

  bool Matches(const nlohmann::ordered_json& record) const;
  // As written in the script: "KIND FIELD=VALUE...".
  std::string ToString() const;

 private:
  static bool Equal(const nlohmann::ordered_json& value, const std::string& text);

  std::string kind_;
  std::vector<std::pair<std::string, std::string>> fields_;
};
