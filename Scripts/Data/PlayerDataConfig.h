#pragma once

#include <nlohmann/json.hpp>

#include "Scripts/Data/PlayerConfig.h"
#include "engine/object/Object.h"

// Holds the one movement tuning record the avatar shares.
class PlayerDataConfig : public engine::Object {
 public:
  PlayerConfig playerConfig;

  // The shared record itself, its jump and movement states reset first.
  PlayerConfig& GetPlayerConfig();

  // Reads the tuning numbers; a missing or non-numeric one keeps its default with a warning.
  static PlayerDataConfig FromJson(const nlohmann::json& json);
};
