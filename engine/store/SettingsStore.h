#pragma once

#include <string>

namespace engine {

// The settings store the game keeps all its progress in: int, float and string
// values under UTF-8 keys. Writes are visible to reads at once and durable only
// once Flush has returned true.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The store game code reads and writes; set by the app (or a test).
  static SettingsStore& Current();
  static void SetCurrent(SettingsStore* store);

  // Reading a key that is absent or holds another kind gives the default.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every change since the last flush durable, in one transaction.
  virtual bool Flush() = 0;
};

}  // namespace engine
