/*
 * Parses and trims the text of remote settings, ignoring blanks around a value and, for booleans,
 * letter case.
 */
#include "services/remoteconfig/RemoteConfigEntry.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Data/IntText.h"

namespace ZorvGame::RemoteConfig {

namespace {
// Takes an unsigned char because std::isspace is undefined for negative values, which a plain char
// can hold.
bool IsBlank(unsigned char c) { return std::isspace(c) != 0; }
}  // namespace

bool RemoteConfigEntry::IsValidDefaultValue() const {
  switch (type) {
    case RemoteConfigType::BOOL: return ParseBool(defaultValue).has_value();
    case RemoteConfigType::INT: return ParseInt(defaultValue).has_value();
    case RemoteConfigType::STRING: return true;
  }
  return false;
}

std::optional<bool> RemoteConfigEntry::ParseBool(const std::string& text) {
  std::string word = Trim(text);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::optional<int> RemoteConfigEntry::ParseInt(const std::string& text) { return IntText::TryParse(Trim(text)); }

std::string RemoteConfigEntry::Trim(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  // The reverse search finds the last non-blank, and base() gives the position just after it: " ab
  // " yields 1 and 3, so "ab". For blank text first is the end and last the beginning, hence the
  // comparison below.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace ZorvGame::RemoteConfig
