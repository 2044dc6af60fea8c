/*
 * Packs lists and dates into the settings store's int and text values and reads them back. Damaged
 * data costs a log line and gives a shorter, zero-filled or absent result, not a failure. The
 * writers here do not flush; PlayerProfile::Save does that once at its end.
 */
#include "Scripts/Data/PlayerPrefsExtension.h"

#include <string_view>

#include "Scripts/Data/IntText.h"

namespace {
// Shared by every list write, so saving a profile does not allocate per list.
std::string& ListText() {
  // The static string keeps its capacity between calls. Being shared, it must be cleared before
  // each use, and list writes must stay on one thread.
  static std::string text;
  return text;
}
}  // namespace

void PlayerPrefsExtension::SetListInt(const std::string& key, const std::vector<int>& list) {
  std::string& text = ListText();
  text.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    text += std::to_string(list[i]);
    if (i + 1 < list.size()) text += ',';
  }
  Store().SetString(key, text);
}

std::vector<int> PlayerPrefsExtension::GetListInt(const std::string& key) { return ParseList(key, false); }

std::vector<int> PlayerPrefsExtension::GetPositionalListInt(const std::string& key) {
  return ParseList(key, true);
}

// For the stored text "3,x,12" this gives 3, 12 without keepPositions and 3, 0, 12 with it.
std::vector<int> PlayerPrefsExtension::ParseList(const std::string& key, bool keepPositions) {
  // The pieces below are views into this string, so it must live until the loop ends.
  const std::string text = Store().GetString(key, "");
  std::vector<int> list;
  if (text.empty()) return list;
  std::string_view rest = text;
  while (true) {
    const auto comma = rest.find(',');
    // In the last piece comma is npos, and substr then takes all that is left.
    const std::string_view piece = rest.substr(0, comma);
    if (const auto value = IntText::TryParse(piece)) {
      list.push_back(*value);
    } else {
      engine::Log::Error("GetListInt error : parse to int failed : " + std::string(piece));
      if (keepPositions) list.push_back(0);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

void PlayerPrefsExtension::SetListString(const std::string& key, const std::vector<std::string>& list) {
  // A shorter list leaves the old tail elements in the store; the smaller count keeps them from
  // being read.
  Store().SetInt(key + "_Count", static_cast<int>(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) Store().SetString(key + "_" + std::to_string(i), list[i]);
}

std::vector<std::string> PlayerPrefsExtension::GetListString(const std::string& key) {
  int count = Store().GetInt(key + "_Count", 0);
  // Checked before reserve and the loop, which would otherwise follow a damaged number; 20000 is
  // read as 10000.
  if (count < 0 || count > kMaxListStringCount) {
    const int capped = count < 0 ? 0 : kMaxListStringCount;
    engine::Log::WarningF("Stored {0}_Count holds {1}; read as {2}", key, count, capped);
    count = capped;
  }
  std::vector<std::string> list;
  list.reserve(static_cast<std::size_t>(count));
  // A missing element reads as empty text, so the later ones keep their index.
  for (int i = 0; i < count; ++i) list.push_back(Store().GetString(key + "_" + std::to_string(i), ""));
  return list;
}

bool PlayerPrefsExtension::GetFlag(const std::string& key) { return Store().GetInt(key, 0) == 1; }

void PlayerPrefsExtension::SetDateTime(const std::string& key, DateTimeText::Instant instant) {
  Store().SetString(key, DateTimeText::FormatLocal(instant));
}

std::optional<DateTimeText::Instant> PlayerPrefsExtension::GetDateTime(const std::string& key) {
  // Tells an absent date from an unreadable one; only the second is worth a warning.
  if (!Store().HasKey(key)) return std::nullopt;
  const std::string text = Store().GetString(key, "");
  const auto instant = DateTimeText::Parse(text);
  if (!instant) engine::Log::WarningF("Stored {0} is no date: \"{1}\"", key, text);
  return instant;
}
