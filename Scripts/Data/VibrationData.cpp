/*
 * Loads haptic presets from JSON into a map keyed by VibraType and plays one on request. FromJson
 * checks a preset in full before reading it, so the map it builds holds just complete units.
 * SetVibra plays a preset if the switch is on, the map has it and the engine exists.
 */
#include "Scripts/Data/VibrationData.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/services/Haptics.h"

namespace {

// Checks presence and kind of all six fields. Integers count as numbers, so an intensity of 1
// passes as well as 1.0, while "1" in quotes fails.
bool IsUnit(const nlohmann::json& unit) {
  if (!unit.is_object()) return false;
  for (const char* name : {"intensity", "sharpness", "duration"}) {
    if (!unit.contains(name) || !unit[name].is_number()) return false;
  }
  for (const char* name : {"mono", "alsoBunble"}) {
    if (!unit.contains(name) || !unit[name].is_boolean()) return false;
  }
  return unit.contains("HapticTypes") && unit["HapticTypes"].is_string();
}

// Call this only after IsUnit has accepted the unit: operator[] on a const json object must not be
// given a missing key.
VibraUnit ReadUnit(const nlohmann::json& unit) {
  return VibraUnit{unit["intensity"].get<float>(), unit["sharpness"].get<float>(), unit["duration"].get<float>(),
                   unit["HapticTypes"].get<std::string>(), unit["mono"].get<bool>(), unit["alsoBunble"].get<bool>()};
}

}  // namespace

void VibrationData::SetVibra(VibraType vibraType) const {
  if (!isActive) return;
  const auto it = VibraUnits.find(vibraType);
  if (it == VibraUnits.end()) return;
  // This test must come before Haptics::Current(), so that the player is not asked for while there
  // is no engine.
  if (!engine::Engine::Exists()) {
    engine::Log::Warning("VibrationData: no haptics player; skipped");
    return;
  }
  const VibraUnit& unit = it->second;
  engine::Haptics::Current().PlayContinuous(unit.intensity, unit.sharpness, unit.duration, unit.HapticTypes);
}

bool VibrationData::ChangeVibra() {
  isActive = !isActive;
  return isActive;
}

VibrationData VibrationData::FromJson(const nlohmann::json& json) {
  VibrationData data;
  // Input that is not an object takes end() here and is caught by the test below, as is a
  // VibraUnits value of the wrong kind; the result then has no presets but is still active.
  const auto units = json.is_object() ? json.find("VibraUnits") : json.end();
  if (!json.is_object() || units == json.end() || !units->is_object()) {
    engine::Log::Warning("Vibration data: VibraUnits is missing");
    return data;
  }
  for (const auto& [name, unit] : units->items()) {
    const auto type = EnumTraits<VibraType>::Parse(name);
    if (!type || !IsUnit(unit)) {
      engine::Log::WarningF("Vibration data: {0} is no VibraType with a full preset; left out", name);
      continue;
    }
    data.VibraUnits[*type] = ReadUnit(unit);
  }
  return data;
}
