/*
 * Builds and loads the player profile at start, then saves it on quit and on loss of focus.
 * Between those points it reports advert revenue as the events arrive and hands out random bot
 * names and flags. The lookups tolerate missing data: they fall back to a number, or log a warning
 * and return no sprite.
 */
#include "Scripts/GameManger/GameManager.h"

#include <iterator>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/random/Random.h"
#include "engine/services/Attribution.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {

constexpr int kLowestBotNumber = 1000;
constexpr int kHighestBotNumber = 9998;

}  // namespace

void GameManager::Init() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  // The profile is handed the two tables as the handles hold them now, so a handle set later would
  // not reach it through this call.
  PlayerProfile = std::make_shared<::PlayerProfile>(rawHouseData.Get(), JobDatabase.Get());
  PlayerProfile->Load();
  EventManager::Instance().AddListener(this, &GameManager::OnRevenePaidEvent);
}

void GameManager::OnRevenePaidEvent(const Kelt::Ads::AdsRevPaidEvent& e) {
  if (!e.info) {
    engine::Log::Warning("Ad revenue event without ad info; nothing reported");
    return;
  }
  engine::AdRevenueRecord record;
  record.source = "AppLovin";
  record.currency = "USD";
  record.revenue = e.info->revenue;
  record.adUnitId = e.adUnitId;
  record.networkName = "AppLovin";
  // The advert type's enum name serves as the placement id.
  record.placementId = EnumName(e.adsType);
  engine::Attribution::Current().TrackAdRevenue(record);
}

std::string GameManager::GetRandomBotName() const {
  if (rawNameAI && !rawNameAI->nameAiCollections.empty()) {
    const auto& names = rawNameAI->nameAiCollections;
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))].Name;
  }
  // The upper bound is exclusive, as the index draw above relies on, so the + 1 lets 9998 be
  // drawn: results run from "1000" to "9998".
  return std::to_string(engine::Random::Range(kLowestBotNumber, kHighestBotNumber + 1));
}

std::pair<std::string, engine::Sprite*> GameManager::GetRandomBotFlag() const {
  if (!FlagDataCollection || FlagDataCollection->FlagDictionary.empty()) {
    engine::Log::Warning("FlagDictionary is empty!");
    return {"", nullptr};
  }
  const auto& flags = FlagDataCollection->FlagDictionary;
  auto picked = flags.begin();
  // The dictionary is walked by iterator instead of indexed; with 5 flags the draw is 0 to 4
  // steps, so it stays short of end().
  std::advance(picked, engine::Random::Range(0, static_cast<int>(flags.size())));
  return *picked;
}

engine::Sprite* GameManager::GetFlagSpriteById(const std::string& flagId) const {
  if (FlagDataCollection) {
    const auto found = FlagDataCollection->FlagDictionary.find(flagId);
    // A key whose sprite is null counts as not found and ends in the same warning.
    if (found != FlagDataCollection->FlagDictionary.end() && found->second) return found->second;
  }
  engine::Log::Warning("No flag sprite found for ID: " + flagId);
  return nullptr;
}

void GameManager::OnApplicationQuit() { SaveProfile(); }

void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveProfile();
}

void GameManager::SaveProfile() {
  // The profile is null until Init has run, and a quit or focus change before that saves nothing.
  if (PlayerProfile) PlayerProfile->Save();
}
