#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/Data/Enums/ProdType.h"
#include "Scripts/Data/Enums/RewardCollectType.h"
#include "Scripts/Data/Enums/RewardType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/Data/Enums/SkyboxType.h"
#include "Scripts/Data/Enums/ZodiacType.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// The game's icons by enum value. The collection owns its sprites; the maps hold
// them for their readers, and a value without an icon is simply absent.
class SpriteCollection : public engine::Object {
 public:
  template <typename E>
  using Sprites = std::map<E, engine::Sprite*>;

  SpriteCollection() = default;
  SpriteCollection(const SpriteCollection&) = delete;
  SpriteCollection& operator=(const SpriteCollection&) = delete;

  // The sign's sprite, or null when it has none.
  engine::Sprite* GetZodiacSprite(ZodiacType zodiac) const;
  // The job's icon, or null when it has none.
  engine::Sprite* GetJobSprite(JobType job) const;

  // Reads {dictionary: {value name: sprite name}} with the two avatar sprite names;
  // an unknown value name is a warning and is left out.
  static std::unique_ptr<SpriteCollection> FromJson(const nlohmann::json& json);

  Sprites<GunType> guns;
  Sprites<PetType> pets;
  Sprites<BaloType> balos;
  Sprites<HatType> hats;
  Sprites<ShirtType> shirts;
  Sprites<PantsType> pants;
  Sprites<FaceType> faces;
  Sprites<Cars> cars;
  Sprites<ZodiacType> zodiacs;
  engine::Sprite* maleAvatar = nullptr;
  engine::Sprite* femaleAvatar = nullptr;
  Sprites<RewardCollectType> rewardCollects;
  Sprites<SkyboxType> spriteSkybox;
  Sprites<ProdType> spriteProducts;
  Sprites<JobType> spriteJobs;
  Sprites<JobType> spriteJobsComplete;
  Sprites<RewardType> rewardSprites;
  Sprites<HouseType> spriteHouse;

 private:
  // A named icon whose image IconPainter draws when first shown, kind being the catalogue's group.
  engine::Sprite* AddSprite(const char* kind, const std::string& item, const std::string& name);
  engine::Sprite* ReadSprite(const nlohmann::json& json, const char* field);
  template <GameEnum E>
  void ReadSprites(const nlohmann::json& json, const char* field, Sprites<E>& sprites);

  std::vector<std::unique_ptr<engine::Sprite>> owned_;
};
