/*
 * Fills the movement tuning from JSON and hands out the shared record. FromJson starts from the
 * defaults and overwrites them number by number, so a partly readable input still gives a complete
 * record.
 */
#include "Scripts/Data/PlayerDataConfig.h"

#include <string>

#include "engine/log/Log.h"

namespace {

void ReadFloat(const nlohmann::json& json, const char* name, float& field) {
  const auto it = json.find(name);
  // Whole numbers pass as well, so 5 reads as 5.0, but the text "5" does not.
  if (it == json.end() || !it->is_number()) {
    engine::Log::WarningF("Player config: {0} missing or not a number", name);
    return;
  }
  field = it->get<float>();
}

}  // namespace

PlayerConfig& PlayerDataConfig::GetPlayerConfig() {
  // Runs on each call, so asking again in mid-jump resets the states for everyone holding the
  // reference.
  playerConfig.jumpState = JumpState::Single;
  playerConfig.stateMove = StateMove::Move;
  return playerConfig;
}

PlayerDataConfig PlayerDataConfig::FromJson(const nlohmann::json& json) {
  PlayerDataConfig data;
  if (!json.is_object()) {
    engine::Log::Warning("Player config: expected an object");
    return data;
  }
  PlayerConfig& config = data.playerConfig;
  const auto scale = json.find("scale");
  // Axes are read one by one: {"x": 2} gives (2, 1, 1) and two warnings.
  if (scale != json.end() && scale->is_object()) {
    ReadFloat(*scale, "x", config.scale.x);
    ReadFloat(*scale, "y", config.scale.y);
    ReadFloat(*scale, "z", config.scale.z);
  } else {
    engine::Log::Warning("Player config: scale missing");
  }
  ReadFloat(json, "speed", config.speed);
  ReadFloat(json, "upSpeed", config.upSpeed);
  ReadFloat(json, "jumpForce", config.jumpForce);
  ReadFloat(json, "climbSpeed", config.climbSpeed);
  ReadFloat(json, "stepHeight", config.stepHeight);
  ReadFloat(json, "stepSmooth", config.stepSmooth);
  return data;
}
