/*
 * Gathers the key texts of the settings store, with the default values for some of them, so that
 * loading and saving cannot drift apart. Fixed keys are compile-time constants; keys for a
 * contact, an enum value or a leaderboard row are put together at run time. PlayerProfile uses
 * these names on both its load and its save path.
 */
#pragma once

#include <string>

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/Enums/AnimationType.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Enums/HouseType.h"

// Every key the game keeps in the settings store. The texts are the save
// format: changing one loses that value of every existing player.
class PlayerPrefParamater {
 public:
  // The player profile.
  static constexpr const char* GOLD = "Gold";
  static constexpr const char* GEM = "Gem";
  static constexpr const char* CUP = "Cup";
  static constexpr const char* RANK = "Rank";
  // Holds a GunType number; it is read through GetEnum, so a number the enum lacks becomes the
  // first value.
  static constexpr const char* IDGun = "id_g";
  static constexpr const char* IDPet = "id_p";
  static constexpr const char* AVATAR_TYPE = "AvatarType";
  // Written as 1 or 0, and only 1 counts as set. SetAvatarType stores it together with
  // AVATAR_TYPE.
  static constexpr const char* HAS_SELECTED_AVATAR = "HasSelectedAvatar";
  static constexpr const char* SHIRT_TYPE = "shirt_type";
  static constexpr const char* PANT_TYPE = "pant_type";
  // Holds the HatType number, as HAIR_SHOP below holds the owned hats; the key texts say hair, but
  // the profile fields are HatType and Hats.
  static constexpr const char* HAIR_TYPE = "hair_type";
  static constexpr const char* PET_TYPE = "pet_type";
  static constexpr const char* CAR_TYPE = "car_type";
  // The shop keys hold one element per item, joined by commas: "1,0,1" means the items at index 0
  // and 2 are unlocked. The position carries the meaning, so these lists are read with the
  // positional reader.
  static constexpr const char* SHIRT_SHOP = "s_s";
  static constexpr const char* PANT_SHOP = "p_s";
  static constexpr const char* HAIR_SHOP = "h_s";
  static constexpr const char* BALO_SHOP = "b_s";
  static constexpr const char* FACE_SHOP = "face_s";
  static constexpr const char* PET_SHOP = "pet_s";
  static constexpr const char* CAR_SHOP = "car_s";
  // Unlike the shop lists, this holds the numbers of the worn items themselves, in the order they
  // were put on.
  static constexpr const char* EQUIPPED_BALOS = "equipped_balos";
  static constexpr const char* EQUIPPED_FACES = "equipped_faces";
  // Serves as a prefix: the list is stored as contacts_Count, contacts_0, contacts_1 and so on,
  // and the flag and portrait keys of each contact start with the same word.
  static constexpr const char* CONTACTS = "contacts";
  static constexpr const char* JOB_PROGRESS = "job_progress";
  // A value and not a key: the text read when no progress is stored. LoadJobProgress then adds the
  // jobs it lacks.
  static constexpr const char* JOB_PROGRESS_DEFAULT = "{}";
  static constexpr const char* HasAcceptedQuest = "HasAcceptedQuest";
  static constexpr const char* HasClaimedQuest = "HasClaimedQuest";
  static constexpr const char* LevelChainQuest = "LevelChainQuest";
  static constexpr const char* CURRENT_PROGRESS_CHAIN_QUEST = "currentProgressChainQuest";
  static constexpr const char* NoAds = "NoAds";
  // Absent reads as false, as for the other flags, so notify starts switched off until a 1 is
  // stored.
  static constexpr const char* NOTIFY = "NOTIFY";

  // The house build state.
  static constexpr const char* HOME_KEY = "HOME_ITEMS";
  static constexpr const char* LAST_UNLOCK_KEY = "HOME_LAST_UNLOCK";
  static constexpr const char* ACTIVE_ITEMS_KEY = "HOME_ACTIVE_ITEMS";
  static constexpr const char* BuildFloor1House1 = "BuildFloor1House1";
  static constexpr const char* BuildFloor1House2 = "BuildFloor1House2";
  static constexpr const char* BuildFloor2House1 = "BuildFloor2House1";
  static constexpr const char* BuildFloor2House2 = "BuildFloor2House2";
  static constexpr const char* BuildFloor3House2 = "BuildFloor3House2";

  // The player statistics.
  static constexpr const char* GarbageRemove = "GarbageRemove";
  static constexpr const char* ChestOpened = "ChestOpened";
  static constexpr const char* JobDone = "JobDone";
  static constexpr const char* DistanceMove = "DistanceMove";
  static constexpr const char* Time = "Time";
  static constexpr const char* FlagType = "FlagType";
  static constexpr const char* ZodiacType = "ZodiacType";

  // Screens, shops, pick-ups, the clock, the rating prompt and the leaderboard.
  static constexpr const char* NamePlayer = "NamePlayer";
  // A default value and not a key, like PlayerNameDefault below.
  static constexpr const char* NamePlayerDefault = "Player #1000";
  static constexpr const char* LastPlayedTime = "LastPlayedTime";
  static constexpr const char* GameMinutes = "GameMinutes";
  static constexpr const char* Rate = "rate";
  static constexpr const char* LastSessionTime = "LastSessionTime";
  static constexpr const char* LeaderboardInitialized = "LeaderboardInitialized";
  static constexpr const char* LeaderboardCount = "LeaderboardCount";
  static constexpr const char* PlayerLeaderboardRank = "PlayerLeaderboardRank";
  static constexpr const char* PlayerCountry = "PlayerCountry";
  // A separate key from NamePlayer above; the two are stored independently.
  static constexpr const char* PlayerName = "PlayerName";
  static constexpr const char* PlayerNameDefault = "You";

  static std::string ContactFlagId(const std::string& contactName);
  static std::string ContactAvatar(const std::string& contactName);
  static std::string UnlockGun(GunType gun);
  static std::string UnlockAnimation(AnimationType animation);
  static std::string UnlockBalo(BaloType balo);
  static std::string UnlockFace(FaceType face);
  static std::string AdsProgress(HouseType house);
  // field is one of "Name", "Cups", "Rank", "Country", "IsPlayer".
  static std::string LeaderboardRow(int index, const std::string& field);

  // By value name alone, so kinds sharing a name share the counter.
  template <GameEnum E>
  static std::string AdWatchCount(E item) {
    return "AdWatchCount_" + EnumName(item);
  }
};
