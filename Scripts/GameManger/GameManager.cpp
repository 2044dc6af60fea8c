#include "Scripts/GameManger/GameManager.h"

#include "engine/log/Trace.h"
#include "engine/loop/Application.h"
#include "engine/random/Random.h"

namespace {

constexpr int kLowestBotNumber = 1000;
constexpr int kHighestBotNumber = 9998;

}  // namespace

void GameManager::Init() {
  engine::Trace::Emit("manager", {{"name", StaticType().FullName()}});
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  PlayerProfile = std::make_shared<::PlayerProfile>(rawHouseData.Get(), JobDatabase.Get());
  PlayerProfile->Load();
}

std::string GameManager::GetRandomBotName() const {
  if (rawNameAI && !rawNameAI->nameAiCollections.empty()) {
    const auto& names = rawNameAI->nameAiCollections;
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))].Name;
  }
  return std::to_string(engine::Random::Range(kLowestBotNumber, kHighestBotNumber + 1));
}

void GameManager::OnApplicationQuit() { SaveProfile(); }

void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveProfile();
}

void GameManager::SaveProfile() {
  if (PlayerProfile) PlayerProfile->Save();
}
