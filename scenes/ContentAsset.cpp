/*
 * Loads the game's content tables on first use and keeps them, with the data derived from them, as
 * one named asset in the resources. Later calls find that asset and read nothing. The folder must
 * therefore be set before the first load, as changing it afterwards does not refresh an asset
 * already stored.
 */
#include "scenes/ContentAsset.h"

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/IconPainter.h"
#include "engine/scene/Resources.h"

ContentAsset::ContentAsset() : engine::Object(kName) {}

ContentAsset& ContentAsset::Of(engine::Resources& resources) {
  if (ContentAsset* loaded = resources.Load<ContentAsset>(kName)) return *loaded;
  auto asset = std::make_unique<ContentAsset>();
  asset->tables = ContentLoader::LoadAndReport(Directory());
  // A failed load falls back to empty tables, so the code below and the callers can use the
  // pointer without a check.
  if (!asset->tables) asset->tables = std::make_unique<GameContent>();
  asset->playerConfig = asset->tables->playerConfig;
  asset->botNames.nameAiCollections = NameAiCollectionData::FromNames(asset->tables->botNames).nameAiCollections;
  // Points into the tables, so they must stay alive and in place as long as the scales are used.
  asset->petScales.rawPetDataData = &asset->tables->pets;
  // These three are moved out, so read them from the asset afterwards and not from its tables.
  asset->sprites = std::move(asset->tables->sprites);
  asset->materials = std::move(asset->tables->materials);
  asset->vibration = std::move(asset->tables->vibration);
  asset->AddFlags();
  ContentAsset& kept = *asset;
  resources.AddAsset(kName, std::move(asset));
  return kept;
}

const std::filesystem::path& ContentAsset::Directory() { return DirectorySetting(); }

void ContentAsset::SetDirectory(std::filesystem::path directory) { DirectorySetting() = std::move(directory); }

std::filesystem::path& ContentAsset::DirectorySetting() {
  static std::filesystem::path directory = ContentLoader::DefaultDirectory();
  return directory;
}

void ContentAsset::AddFlags() {
  for (const RawFlag& row : tables->flags.rawFlags) {
    auto sprite = IconPainter::IconOf("flags", row.FlagName, row.Flag);
    flags.FlagDictionary[RawFlagData::KeyOf(row.FlagName)] = sprite.get();
    // The dictionary holds raw pointers; this vector owns the sprites and keeps them alive.
    flagSprites_.push_back(std::move(sprite));
  }
}
