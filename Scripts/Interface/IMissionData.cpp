/*
 * Shared helpers for the mission adapters: a job's icon is reached through the game manager and
 * its sprite collection, and the running progress is formatted into a text template.
 */
#include "Scripts/Interface/IMissionData.h"

#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/Utils/TextFormat.h"

engine::Sprite* IMissionData::IconOf(JobType job) {
  const GameManager* manager = GameManager::Instance();
  const SpriteCollection* sprites = manager ? manager->spriteCollection.Get() : nullptr;
  return sprites ? sprites->GetJobSprite(job) : nullptr;
}

std::string IMissionData::Fill(const std::string& progressText, int currentProgress) {
  return ZorvGame::Core::Runtime::Utils::TextFormat::Format(progressText, currentProgress);
}
