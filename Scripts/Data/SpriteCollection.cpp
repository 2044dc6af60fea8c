/*
 * Builds the icon catalogue from JSON and answers lookups by enum value. FromJson runs each group
 * through ReadSprites and each avatar through ReadSprite; both create sprites with AddSprite,
 * which keeps ownership in one list and returns a plain pointer for the map or field. A bad entry
 * costs only itself, since the readers log a warning and loading goes on.
 */
#include "Scripts/Data/SpriteCollection.h"

#include "Scripts/Data/IconPainter.h"
#include "engine/log/Log.h"

// Uses find because indexing a map would insert a null entry for an unknown value, and is not
// allowed in a const method.
engine::Sprite* SpriteCollection::GetZodiacSprite(ZodiacType zodiac) const {
  const auto it = zodiacs.find(zodiac);
  return it == zodiacs.end() ? nullptr : it->second;
}

engine::Sprite* SpriteCollection::GetJobSprite(JobType job) const {
  const auto it = spriteJobs.find(job);
  return it == spriteJobs.end() ? nullptr : it->second;
}

std::unique_ptr<SpriteCollection> SpriteCollection::FromJson(const nlohmann::json& json) {
  auto collection = std::make_unique<SpriteCollection>();
  if (!json.is_object()) {
    engine::Log::Warning("Sprite collection: expected an object");
    // The result is an empty collection rather than null, so callers can use it without a check.
    return collection;
  }
  collection->ReadSprites(json, "guns", collection->guns);
  collection->ReadSprites(json, "pets", collection->pets);
  collection->ReadSprites(json, "balos", collection->balos);
  collection->ReadSprites(json, "hats", collection->hats);
  collection->ReadSprites(json, "shirts", collection->shirts);
  collection->ReadSprites(json, "pants", collection->pants);
  collection->ReadSprites(json, "faces", collection->faces);
  collection->ReadSprites(json, "cars", collection->cars);
  collection->ReadSprites(json, "zodiacs", collection->zodiacs);
  collection->maleAvatar = collection->ReadSprite(json, "maleAvatar");
  collection->femaleAvatar = collection->ReadSprite(json, "femaleAvatar");
  collection->ReadSprites(json, "rewardCollects", collection->rewardCollects);
  collection->ReadSprites(json, "spriteSkybox", collection->spriteSkybox);
  collection->ReadSprites(json, "spriteProducts", collection->spriteProducts);
  collection->ReadSprites(json, "spriteJobs", collection->spriteJobs);
  collection->ReadSprites(json, "spriteJobsComplete", collection->spriteJobsComplete);
  collection->ReadSprites(json, "rewardSprites", collection->rewardSprites);
  collection->ReadSprites(json, "spriteHouse", collection->spriteHouse);
  return collection;
}

engine::Sprite* SpriteCollection::AddSprite(const char* kind, const std::string& item, const std::string& name) {
  // The list holds pointers, so when it grows the sprites themselves stay put and the addresses
  // already given to the maps remain valid.
  auto& sprite = owned_.emplace_back(IconPainter::IconOf(kind, item, name));
  return sprite.get();
}

engine::Sprite* SpriteCollection::ReadSprite(const nlohmann::json& json, const char* field) {
  const auto it = json.find(field);
  if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
    engine::Log::WarningF("Sprite collection: {0} has no sprite name", field);
    return nullptr;
  }
  // A single sprite has no group, so its field name serves as both kind and item.
  return AddSprite(field, field, it->get<std::string>());
}

// The template body can live here because FromJson, its caller, is in the same source file.
template <GameEnum E>
void SpriteCollection::ReadSprites(const nlohmann::json& json, const char* field, Sprites<E>& sprites) {
  const auto it = json.find(field);
  if (it == json.end() || !it->is_object()) {
    engine::Log::WarningF("Sprite collection: {0} is missing", field);
    return;
  }
  for (const auto& [name, spriteName] : it->items()) {
    const auto value = EnumTraits<E>::Parse(name);
    // Parse gives no value for an unknown name; such an entry is skipped and the rest of the group
    // is still read.
    if (!value || !spriteName.is_string()) {
      engine::Log::WarningF("Sprite collection: {0}: {1} is no {2} with a sprite name; left out", field, name,
                            EnumTraits<E>::TypeName());
      continue;
    }
    // If two names parse to the same value, the later sprite takes the map entry.
    sprites[*value] = AddSprite(field, name, spriteName.template get<std::string>());
  }
}
