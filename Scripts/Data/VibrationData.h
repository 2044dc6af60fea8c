#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "Scripts/Data/VibraType.h"
#include "Scripts/Data/VibraUnit.h"
#include "engine/object/Object.h"

// The haptic presets and the switch that turns haptics off for the run.
class VibrationData : public engine::Object {
 public:
  std::map<VibraType, VibraUnit> VibraUnits;
  bool isActive = true;

  void SetVibra(VibraType vibraType) const;
  // Flips the switch and returns its new state; it is not stored.
  bool ChangeVibra();

  // Reads {"VibraUnits": {preset name: {...}}}; a preset that cannot be read is a warning and is left out.
  static VibrationData FromJson(const nlohmann::json& json);
};
