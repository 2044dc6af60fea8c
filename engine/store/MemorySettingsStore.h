/*
 * Keeps settings of all types in one map, so a key holds a single value and the last setter called
 * decides its type. Nothing outlives the object.
 */
#pragma once

#include <string>

#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsValue.h"

namespace engine {

// The settings store held in memory only (tests, and runs without a data folder).
class MemorySettingsStore : public SettingsStore {
 public:
  using Value = SettingsValue;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  // Replaces whatever the key held, even of another type: after SetString on "level", SetInt
  // leaves only the number.
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  // Deleting a key that is absent does nothing.
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  // There is nothing to write, so this succeeds and only counts the call.
  bool Flush() override {
    ++flushes_;
    return true;
  }

  int FlushCount() const { return flushes_; }
  const SettingsValues& Values() const { return values_; }

 private:
  SettingsValues values_;
  // DeleteAll leaves this count alone.
  int flushes_ = 0;
};

}  // namespace engine
