#include "scenes/ContentAsset.h"

#include "Scripts/Data/CatalogueFile.h"
#include "Scripts/Data/Content/ContentLoader.h"
#include "engine/scene/Resources.h"

ContentAsset::ContentAsset() : engine::Object(kName) {}

ContentAsset& ContentAsset::Of(engine::Resources& resources) {
  if (ContentAsset* loaded = resources.Load<ContentAsset>(kName)) return *loaded;
  const auto directory = ContentLoader::DefaultDirectory();
  auto asset = std::make_unique<ContentAsset>();
  asset->tables = ContentLoader::LoadAndReport(directory);
  if (!asset->tables) asset->tables = std::make_unique<GameContent>();
  asset->playerConfig = std::make_shared<PlayerDataConfig>(
      PlayerDataConfig::FromJson(CatalogueFile::Read(directory / "catalogues" / "player_config.json")));
  asset->botNames.nameAiCollections = NameAiCollectionData::FromNames(asset->tables->botNames).nameAiCollections;
  asset->petScales.rawPetDataData = &asset->tables->pets;
  asset->sprites = SpriteCollection::FromJson(CatalogueFile::Read(directory / "catalogues" / "sprites.json"));
  asset->materials = MaterialCollection::FromJson(CatalogueFile::Read(directory / "catalogues" / "materials.json"));
  ContentAsset& kept = *asset;
  resources.AddAsset(kName, std::move(asset));
  return kept;
}
