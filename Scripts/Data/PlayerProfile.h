/*
 * Holds the player's currencies, unlocks, worn items, contacts, job progress and flags as public
 * fields, with methods that change them by rule. The seven item kinds share one pair of private
 * helpers, which take a list and the enum value's number. Most setters with a body here touch
 * memory only, so their changes last only if Save follows, while the equip methods and
 * SetAvatarType write on their own. Load and Save are split into private steps by topic, and
 * portraits go through static helpers that work on a store key rather than on a profile.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/BuildHomeProfile.h"
#include "Scripts/Data/ContactData.h"
#include "Scripts/Data/Enums/AvatarType.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/Data/JobProgressData.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Data/SaturatingMath.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// Forward declarations are enough because the header only handles these two types by pointer.
class JobDatabase;
class RawHouseData;

// The player's whole progress in memory. Load once, change, then Save: every save
// ends with one flush of the settings store.
class PlayerProfile {
 public:
  // The house table and the job level tables the profile reads; both may be absent.
  explicit PlayerProfile(const RawHouseData* houseTable = nullptr, const JobDatabase* jobDatabase = nullptr);
  // The unique_ptr members could not be copied anyway; deleting both operations states that a
  // profile is passed by reference or pointer.
  PlayerProfile(const PlayerProfile&) = delete;
  PlayerProfile& operator=(const PlayerProfile&) = delete;

  void Load();
  void Save();
  void SetShopInfo();

  // Currencies and cups change memory only; the caller saves.
  void ChangeGold(int value);
  void ChangeGem(int value);
  void SetCup(int cup);
  int GetCup() const { return Cup; }
  void SetRank(int value) { Rank = value; }
  int GetRank() const { return Rank; }

  // The leading :: is needed here because the class has a field with the same name as the enum,
  // which hides the type in class scope. The enum's number is the index, so renumbering an enum
  // would shift what a list entry means.
  void SetUnlockShirt(::ShirtType type) { SetUnlock(Shirts, static_cast<int>(type)); }
  void SetUnlockPant(::PantsType type) { SetUnlock(Pants, static_cast<int>(type)); }
  void SetUnlockHat(::HatType type) { SetUnlock(Hats, static_cast<int>(type)); }
  void SetUnlockBalo(::BaloType type) { SetUnlock(Balo, static_cast<int>(type)); }
  void SetUnlockFace(::FaceType type) { SetUnlock(Faces, static_cast<int>(type)); }
  void SetUnlockPet(::PetType type) { SetUnlock(Pets, static_cast<int>(type)); }
  void SetUnlockCar(::Cars type) { SetUnlock(Cars, static_cast<int>(type)); }
  bool GetShirtUnlock(::ShirtType type) const { return IsUnlocked(Shirts, static_cast<int>(type)); }
  bool GetPantUnlock(::PantsType type) const { return IsUnlocked(Pants, static_cast<int>(type)); }
  bool GetHatUnlock(::HatType type) const { return IsUnlocked(Hats, static_cast<int>(type)); }
  bool GetBaloUnlock(::BaloType type) const { return IsUnlocked(Balo, static_cast<int>(type)); }
  bool GetFaceUnlock(::FaceType type) const { return IsUnlocked(Faces, static_cast<int>(type)); }
  bool GetPetUnlock(::PetType type) const { return IsUnlocked(Pets, static_cast<int>(type)); }
  bool GetCarUnlock(::Cars type) const { return IsUnlocked(Cars, static_cast<int>(type)); }

  // Worn backpacks and faces; each change saves.
  void EquipBalo(::BaloType type);
  void UnequipBalo(::BaloType type);
  void EquipFace(::FaceType type);
  void UnequipFace(::FaceType type);

  // Writes the avatar, and that one was chosen, straight into the store and flushes.
  void SetAvatarType(::AvatarType type);

  // False, adding nothing, for an empty name or one already saved.
  bool AddContact(const std::string& contactName, const std::string& flagId,
                  std::shared_ptr<engine::Sprite> avatarSprite = nullptr);
  void RemoveContact(const std::string& contactName);
  // Hands out the live list, not a copy. References and iterators taken from it can become invalid
  // once a contact is added or removed.
  std::vector<ContactData>& GetContacts() { return Contacts; }

  // Portraits are stored as PNG in Base64, at most kPortraitMaxSize on a side.
  static constexpr int kPortraitMaxSize = 256;
  static void SaveSpriteToPlayerPrefs(const std::string& key, const engine::Sprite* sprite);
  static std::shared_ptr<engine::Sprite> LoadSpriteFromPlayerPrefs(const std::string& key);
  // The source when it is readable, else a readable copy that the caller owns.
  static std::shared_ptr<engine::Texture2D> MakeTextureReadable(engine::Texture2D* source);

  JobProgressData& GetJobProgress(JobType jobType);
  int GetRequiredExpForLevel(JobType jobType, int level) const;
  void AddExperience(JobType jobType, int amount);

  // A negative step lowers the level, and the sum stops at the int limits: 2147483645 plus 5 gives
  // 2147483647.
  void ChangeLevelChainQuest(int a) { LevelChainQuest = SaturatingMath::Add(LevelChainQuest, a); }
  void SetRemoveAds(bool b) { noAds = b; }
  void SetNotyfi(bool b) { notify = b; }

  // Reads the same public field that SetIDGun writes, so access through the method or the field
  // sees one value.
  int IDGun() const { return _persistentIDGun; }
  void SetIDGun(int id) { _persistentIDGun = id; }
  int IDPet() const { return _persistentIDPet; }
  void SetIDPet(int id) { _persistentIDPet = id; }

  int _persistentIDGun = 0;
  int _persistentIDPet = 0;
  int Gold = 0;
  int Gem = 0;
  bool HasAcceptedQuest = false;
  bool HasClaimedQuest = false;
  int currentProgressChainQuest = 0;
  int LevelChainQuest = 0;
  // Owned here and destroyed with the profile. A unique_ptr begins as null, so it needs an object
  // before its first use.
  std::unique_ptr<::BuildHomeProfile> BuildHomeProfile;
  std::unique_ptr<::ProfileMe> ProfileMe;
  bool noAds = false;
  bool notify = false;
  std::vector<int> Shirts;
  std::vector<int> Pants;
  std::vector<int> Hats;
  std::vector<int> Balo;
  std::vector<int> Pets;
  std::vector<int> Faces;
  std::vector<int> Cars;
  std::vector<ContactData> Contacts;
  std::vector<::BaloType> EquippedBalos;
  std::vector<::FaceType> EquippedFaces;
  // Entries of a std::map stay in place when other jobs are inserted, so a reference to one job's
  // progress survives that; erasing the entry or clearing the map ends it.
  std::map<JobType, JobProgressData> JobProgress;
  ::ShirtType ShirtType = ::ShirtType::Default;
  ::PantsType PantsType = ::PantsType::Default;
  ::HatType HatType = ::HatType::Default;
  ::AvatarType AvatarType = ::AvatarType::Male;
  ::PetType PetType = ::PetType::Default;
  ::Cars CarType = ::Cars::Car1;
  bool HasSelectedAvatar = false;
  int Cup = 0;
  int Rank = 0;

 private:
  // Static, with the list passed in, so one routine serves every item kind and can alter nothing
  // else in the profile.
  static void SetUnlock(std::vector<int>& list, int index);
  static bool IsUnlocked(const std::vector<int>& list, int index);

  static std::string EncodeSprite(const std::string& key, const engine::Sprite* sprite);
  static std::shared_ptr<engine::Sprite> DecodeSprite(const std::string& key, const std::string& text);

  void LoadItems();
  void LoadContacts();
  void LoadEquipped();
  void LoadJobProgress();
  void LoadFlags();
  void SaveItems() const;
  void SaveContacts() const;

  // Plain pointers that the class does not free, as it declares no destructor. A table that is
  // given must outlive the profile, and either pointer can be null, so test it before use.
  const RawHouseData* houseTable_;
  const JobDatabase* jobDatabase_;
};
