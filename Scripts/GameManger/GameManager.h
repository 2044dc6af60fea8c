/*
 * Gathers the game's tables, collections and player profile in one singleton, so other code
 * reaches them through a single object. Most fields are handles that Init does not fill; it builds
 * only the profile, from rawHouseData and JobDatabase, so those two have to be set first. The bot
 * and flag helpers read rawNameAI and FlagDataCollection at each call, so a change to either shows
 * up at the next call.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/MaterialCollection.h"
#include "Scripts/Data/NameAiCollectionData.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PetScaleData.h"
#include "Scripts/Data/PlayerDataConfig.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Data/Tables/RawAnimationDataData.h"
#include "Scripts/Data/Tables/RawBaloDataData.h"
#include "Scripts/Data/Tables/RawCarDataData.h"
#include "Scripts/Data/Tables/RawCashierMissonDataData.h"
#include "Scripts/Data/Tables/RawChainQuestData.h"
#include "Scripts/Data/Tables/RawChatDataData.h"
#include "Scripts/Data/Tables/RawChestRewardData.h"
#include "Scripts/Data/Tables/RawDancerInfoDataData.h"
#include "Scripts/Data/Tables/RawDancerMissonDataData.h"
#include "Scripts/Data/Tables/RawDriverMissonDataData.h"
#include "Scripts/Data/Tables/RawFaceDataData.h"
#include "Scripts/Data/Tables/RawHatDataData.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/Data/Tables/RawHouseUnlockData.h"
#include "Scripts/Data/Tables/RawJobCashierData.h"
#include "Scripts/Data/Tables/RawPantDataData.h"
#include "Scripts/Data/Tables/RawPetDataData.h"
#include "Scripts/Data/Tables/RawPoliceMissonDataData.h"
#include "Scripts/Data/Tables/RawRewardInterDataData.h"
#include "Scripts/Data/Tables/RawRewardRemoveDataData.h"
#include "Scripts/Data/Tables/RawRifleDataData.h"
#include "Scripts/Data/Tables/RawShirtDataData.h"
#include "Scripts/Data/Tables/RawTrackMusicDataData.h"
#include "Scripts/Data/Tables/RawTrashRewardData.h"
#include "Scripts/Data/VibrationData.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "screens/profile/FlagDataCollection.h"
#include "services/ads/AdsRevPaidEvent.h"

// Owns the game's data: the balancing tables and catalogues, the template pool
// catalogue and the live player profile, which it loads at start and saves
// when the game quits or loses focus.
class GameManager : public ZorvGame::Core::Runtime::Singleton::Singleton<GameManager> {
  ENGINE_BEHAVIOUR(GameManager, "GameManager")

 public:
  // Just another name for a handle, used to mark the data table fields; it adds no behaviour or
  // ownership of its own.
  template <typename T>
  using Table = engine::Handle<T>;

  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"GameManager", true};
  // Frames per second, requested from the application as the first step of Init.
  static constexpr int kTargetFrameRate = 60;

  Table<RawRifleDataData> RawRifleData;
  Table<RawAnimationDataData> RawAnimationData;
  Table<RawPetDataData> RawPetData;
  Table<RawCarDataData> RawCarData;
  // Held by shared_ptr instead of a handle, and not created by Init: it stays null until other
  // code assigns it.
  std::shared_ptr<::PlayerDataConfig> PlayerDataConfig;
  engine::Handle<SpriteCollection> spriteCollection;
  // The field has the same name as its type, so the type needs the leading :: here and in the
  // similar fields below.
  engine::Handle<::PetScaleData> PetScaleData;
  Table<RawBaloDataData> RawBaloData;
  Table<RawHatDataData> RawHatData;
  Table<RawShirtDataData> RawShirtData;
  Table<RawPantDataData> RawPantData;
  Table<RawFaceDataData> RawFaceData;
  Table<RawChatDataData> RawChatData;
  engine::Handle<::MaterialCollection> MaterialCollection;
  engine::Handle<::VibrationData> VibrationData;
  Table<RawRewardInterDataData> RawRewardInterData;
  Table<RawRewardRemoveDataData> RawRewardRemoveData;
  engine::Handle<ObjectPool> Pool;
  Table<RawPoliceMissonDataData> RawPoliceMissonData;
  Table<RawDriverMissonDataData> RawDriverMissonData;
  Table<RawCashierMissonDataData> RawCashierMissonData;
  Table<RawDancerMissonDataData> RawDancerMissonData;
  Table<RawTrackMusicDataData> RawTrackMusicData;
  Table<RawDancerInfoDataData> RawDancerInfoData;
  // Passed to the player profile in Init together with rawHouseData.
  Table<::JobDatabase> JobDatabase;
  // Source of both flag lookups. When it is null, they log a warning and return a null sprite.
  engine::Handle<::FlagDataCollection> FlagDataCollection;
  // Source of the bot names; when it is null or has no entries, GetRandomBotName makes up a number
  // instead.
  engine::Handle<NameAiCollectionData> rawNameAI;
  // Null until Init creates and loads it, so code that may run earlier has to check it, as
  // SaveProfile does.
  std::shared_ptr<::PlayerProfile> PlayerProfile;
  Table<::RawChestRewardData> rawChestRewardData;
  Table<::RawTrashRewardData> rawTrashRewardData;
  Table<::RawJobCashierData> rawJobCashierData;
  Table<::RawChainQuestData> rawChainQuestData;
  Table<::RawHouseData> rawHouseData;
  Table<::RawHouseUnlockData> rawHouseUnlockData;

  // Loads the profile before it starts listening for advert revenue.
  void Init() override;

  // Reports one paid advert impression to the attribution service.
  void OnRevenePaidEvent(const Kelt::Ads::AdsRevPaidEvent& e);

  // Picks a listed name, or a number from 1000 to 9998 as text when there are none. Nothing
  // prevents two bots from getting the same name.
  std::string GetRandomBotName() const;
  // A random (flag key, sprite) of the flag collection; the empty key and no sprite when it has none.
  std::pair<std::string, engine::Sprite*> GetRandomBotFlag() const;
  // Returns null, with a warning in the log, for an unknown id or an entry without a sprite.
  engine::Sprite* GetFlagSpriteById(const std::string& flagId) const;

 protected:
  void OnApplicationQuit() override;
  // Only losing focus saves; gaining it does nothing.
  void OnApplicationFocus(bool focused) override;

 private:
  // Shared by the quit and focus handlers; does nothing without a profile.
  void SaveProfile();
};
