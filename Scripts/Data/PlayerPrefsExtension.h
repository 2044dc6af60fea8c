#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/EnumTraits.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

// The game's encodings on top of the settings store's int, float and text values.
class PlayerPrefsExtension {
 public:
  // A stored string list never claims more elements than this.
  static constexpr int kMaxListStringCount = 10000;

  // "3,0,12"; a null or empty list is the empty text.
  static void SetListInt(const std::string& key, const std::vector<int>& list);
  // Absent or empty text gives no list. A piece that does not parse is left out,
  // with an error line; the others keep their order.
  static std::vector<int> GetListInt(const std::string& key);
  // For lists whose positions mean something (one element per item): a piece
  // that does not parse reads as 0 in its own place, so nothing after it moves.
  static std::vector<int> GetPositionalListInt(const std::string& key);

  // The count under key + "_Count", the elements under key + "_" + index.
  static void SetListString(const std::string& key, const std::vector<std::string>& list);
  static std::vector<std::string> GetListString(const std::string& key);

  // Set only when the stored integer is exactly 1.
  static bool GetFlag(const std::string& key);

  static void SetDateTime(const std::string& key, DateTimeText::Instant instant);
  // Nothing when absent; nothing, with a warning, when the text is no date.
  static std::optional<DateTimeText::Instant> GetDateTime(const std::string& key);

  // One 0/1 element per value of the item enum: the stored list padded with 0
  // (a longer one is kept as it is), or all 0 when the key is absent or empty.
  template <GameEnum E>
  static std::vector<int> LoadOrInitializeItemList(const std::string& prefKey) {
    std::vector<int> list;
    if (Store().HasKey(prefKey)) list = GetPositionalListInt(prefKey);
    if (list.size() < EnumTraits<E>::Count()) list.resize(EnumTraits<E>::Count(), 0);
    return list;
  }

  // A stored enum number; a number the enum does not have reads as its first value.
  template <GameEnum E>
  static E GetEnum(const std::string& key) {
    const int number = Store().GetInt(key, 0);
    if (const auto value = EnumTraits<E>::FromNumber(number)) return *value;
    const E fallback = EnumTraits<E>::Entries().front().value;
    engine::Log::WarningF("Stored {0} holds {1}, which is no {2}; read as {3}", key, number,
                          EnumTraits<E>::TypeName(), EnumName(fallback));
    return fallback;
  }

 private:
  static engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }
  static std::vector<int> ParseList(const std::string& key, bool keepPositions);
};
