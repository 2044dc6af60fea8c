#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Scripts/Data/Content/GameContent.h"
#include "Scripts/Data/MaterialCollection.h"
#include "Scripts/Data/NameAiCollectionData.h"
#include "Scripts/Data/PetScaleData.h"
#include "Scripts/Data/PlayerDataConfig.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Data/VibrationData.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "screens/profile/FlagDataCollection.h"

namespace engine {
class Resources;
}

// The authored content, read once per run and kept among the resources, so
// the managers built from it can point into its tables.
class ContentAsset : public engine::Object {
 public:
  static constexpr const char* kName = "GameContent";

  ContentAsset();

  // The content of this run, read on first use.
  static ContentAsset& Of(engine::Resources& resources);
  // The folder the content is read from: the shipped one unless the run names another.
  static const std::filesystem::path& Directory();
  static void SetDirectory(std::filesystem::path directory);

  std::unique_ptr<GameContent> tables;
  std::shared_ptr<PlayerDataConfig> playerConfig;
  NameAiCollectionData botNames;
  PetScaleData petScales;
  std::unique_ptr<SpriteCollection> sprites;
  std::unique_ptr<MaterialCollection> materials;
  std::unique_ptr<VibrationData> vibration;
  FlagDataCollection flags;

 private:
  // Every flag of the flag table, each a named sprite whose image is drawn when first shown.
  void AddFlags();
  static std::filesystem::path& DirectorySetting();

  std::vector<std::unique_ptr<engine::Sprite>> flagSprites_;
};
