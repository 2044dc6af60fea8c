/*
 * Gathers the loaded content in one object with public members, which the loader fills and hands
 * over as a unique_ptr. Tables are held by value, while the catalogues at the end are held by
 * pointer and are null until assigned. Some members depend on others: the job database refers to
 * the level tables, and songs are checked against charts. The order of declaration therefore
 * matters, as members are destroyed in reverse.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/MaterialCollection.h"
#include "Scripts/Data/PlayerDataConfig.h"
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
#include "Scripts/Data/Tables/RawFlagData.h"
#include "Scripts/Data/Tables/RawHatDataData.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/Data/Tables/RawHouseUnlockData.h"
#include "Scripts/Data/Tables/RawJobCashierData.h"
#include "Scripts/Data/Tables/RawJobCashierLevelDataData.h"
#include "Scripts/Data/Tables/RawJobDancerLevelDataData.h"
#include "Scripts/Data/Tables/RawJobDriverLevelDataData.h"
#include "Scripts/Data/Tables/RawJobPoliceLevelDataData.h"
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
#include "services/ads/AdsSetup.h"
#include "services/remoteconfig/RemoteConfigData.h"

// Every balancing table and catalogue of the game, read once from content/ and never changed.
// The job database points into the level tables held here.
class GameContent {
 public:
  GameContent() = default;
  // A copied job database would still point into the level tables of the source object. Declaring
  // the copy operations deleted also keeps the compiler from generating moves, so the tables stay
  // at one address for the life of the object.
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  RawShirtDataData shirts;
  RawPantDataData pants;
  RawHatDataData hats;
  RawBaloDataData balos;
  RawFaceDataData faces;
  RawCarDataData cars;
  RawAnimationDataData animations;
  RawPetDataData pets;
  RawRifleDataData rifles;

  RawPoliceMissonDataData policeMissions;
  // The id in these rows is the route and may repeat, whereas the id of a cashier mission must be
  // unique.
  RawDriverMissonDataData driverMissions;
  RawCashierMissonDataData cashierMissions;
  RawDancerMissonDataData dancerMissions;
  // Songs and charts are joined by MusicTrack. Editing the notes of a chart can change the
  // MaxScore and the trackDuration its song row needs, and JobContentChecks::CheckSongs compares
  // the two.
  RawDancerInfoDataData songs;
  RawTrackMusicDataData charts;
  // A product is identified by its shop and product type together, so the same type may be sold in
  // several shops.
  RawJobCashierData products;

  RawChestRewardData chestRewards;
  RawTrashRewardData trashRewards;
  RawRewardInterDataData idleOfferRewards;
  RawRewardRemoveDataData advertLadderRewards;

  RawHouseData houses;
  RawHouseUnlockData houseUnlocks;
  RawChatDataData chats;
  RawFlagData flags;
  RawChainQuestData chainQuests;

  // The four level tables stand before jobDatabase so that they are destroyed after it and its
  // pointers never outlast them.
  RawJobCashierLevelDataData cashierLevels;
  RawJobDancerLevelDataData dancerLevels;
  RawJobDriverLevelDataData driverLevels;
  RawJobPoliceLevelDataData policeLevels;
  // Needs the level tables filled first and then left alone, since growing or replacing one of
  // them could leave the pointers held here dangling.
  JobDatabase jobDatabase;

  // The advert configuration: the ad module, its rules and the unit ids.
  Kelt::Ads::AdsSetup ads;

  // The remote settings with their authored defaults.
  ZorvGame::RemoteConfig::RemoteConfigData remoteConfig;

  // The town's streets, buildings and named places.
  TownLayout town;

  // The names simulated townsfolk and rivals are shown with.
  std::vector<std::string> botNames;

  // The catalogues of content/catalogues/.
  std::shared_ptr<PlayerDataConfig> playerConfig;
  // This object is the sole owner of this and the next two catalogues, so a plain pointer to one
  // of them must not be used after GameContent is gone. playerConfig is shared and can live
  // longer.
  std::unique_ptr<SpriteCollection> sprites;
  std::unique_ptr<MaterialCollection> materials;
  std::unique_ptr<VibrationData> vibration;
};
