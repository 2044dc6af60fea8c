/*
 * Takes a profile with nearly everything filled in through a real SQLite file and expects it back
 * unchanged. One profile is loaded, filled and saved, the store is replaced by a new one on the
 * same path, and a second profile is loaded from it. The two are then compared field by field. A
 * field added to the profile needs a line in both FillCompletely and ExpectSameProfile, or its
 * loss on disk would go unnoticed.
 */
#include "Scripts/Data/PlayerProfile.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"
#include "tests/Scripts/Data/ProfileTables.h"

namespace {

// Appends each enum value in table order without clearing, so it expects an empty list.
template <GameEnum E>
void WearAll(std::vector<E>& worn) {
  for (const auto& entry : EnumTraits<E>::Entries()) worn.push_back(entry.value);
}

// Everything unlocked, worn and levelled that a long game can reach.
void FillCompletely(PlayerProfile& p, PortraitKit& portraits) {
  // This fills only the elements that exist, so Load must have sized the lists before; an empty
  // list would stay empty.
  for (auto* list : {&p.Shirts, &p.Pants, &p.Hats, &p.Balo, &p.Pets, &p.Faces, &p.Cars}) {
    std::fill(list->begin(), list->end(), 1);
  }
  WearAll(p.EquippedBalos);
  WearAll(p.EquippedFaces);
  p.SetIDGun(21);
  p.SetIDPet(5);
  p.Gold = 123456789;
  p.Gem = 4321;
  p.Cup = 777;
  p.Rank = 3;
  p.ShirtType = ShirtType::ThiefGirlShirt1;
  p.PantsType = PantsType::ThiefGirlPant1;
  p.HatType = HatType::HairPonytailPurple;
  p.AvatarType = AvatarType::Female;
  p.PetType = PetType::WickedEmpyreanDragon;
  p.CarType = Cars::Car14;
  p.HasSelectedAvatar = true;
  p.HasAcceptedQuest = true;
  p.HasClaimedQuest = true;
  p.LevelChainQuest = 6;
  p.currentProgressChainQuest = 2;
  p.noAds = true;
  p.notify = true;
  // The portraits differ in width, from 16 to 40, and in their byte argument, so two contacts
  // swapped on disk would not compare equal. The largest i * 9 is 216 and fits a byte.
  for (int i = 0; i < 25; ++i) {
    p.AddContact("Friend " + std::to_string(i), "Flag_" + std::to_string(i),
                 portraits.Make(16 + i, 24, static_cast<std::uint8_t>(i * 9), i % 2 == 0));
  }
  int level = 20;
  // Each job gets its own pair, (20, 200), then (19, 190) and so on, so progress stored under the
  // wrong job is noticed.
  for (auto& [job, progress] : p.JobProgress) {
    progress = JobProgressData(level, 10 * level);
    --level;
  }
  for (int& piece : p.BuildHomeProfile->homeItems) piece = 1;
  // The order is deliberately not ascending: a list that came back sorted would fail the
  // comparison.
  p.BuildHomeProfile->activeItems = {2, 0};
  p.BuildHomeProfile->lastUnlockedItem = {HouseType::House2, RoomType::Floor_1_MainRoom, 0};
  // One flag of each house is set and the other three are left alone, so mixed-up keys show.
  p.BuildHomeProfile->bFloor1Houise1 = p.BuildHomeProfile->bFloor3Houise2 = true;
  p.ProfileMe->GarbageRemove = 40;
  p.ProfileMe->ChestOpened = 12;
  p.ProfileMe->JobDone = 99;
  // Both this and the time have fractions that binary floating point holds exactly, which lets
  // them be compared with EXPECT_EQ.
  p.ProfileMe->DistanceMove = 18250.5;
  p.ProfileMe->time = 86400.25;
  p.ProfileMe->flagTypeUsing = FlagType::Vietnam;
  p.ProfileMe->zodiacTypeUsing = ZodiacType::Leo;
}

// Both textures are asserted before use. A failed ASSERT leaves only this helper, so the caller
// goes on to the next contact.
void ExpectSamePortrait(const engine::Sprite& a, const engine::Sprite& b) {
  ASSERT_TRUE(a.texture());
  ASSERT_TRUE(b.texture());
  EXPECT_EQ(b.pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(b.rect().width, static_cast<float>(a.texture()->width()));
  EXPECT_EQ(b.texture()->RawPixels(), a.texture()->RawPixels());
}

void ExpectSameProfile(const PlayerProfile& a, const PlayerProfile& b) {
  EXPECT_EQ(a.IDGun(), b.IDGun());
  EXPECT_EQ(a.IDPet(), b.IDPet());
  EXPECT_EQ(a.Gold, b.Gold);
  EXPECT_EQ(a.Gem, b.Gem);
  EXPECT_EQ(a.Cup, b.Cup);
  EXPECT_EQ(a.Rank, b.Rank);
  EXPECT_EQ(a.Shirts, b.Shirts);
  EXPECT_EQ(a.Pants, b.Pants);
  EXPECT_EQ(a.Hats, b.Hats);
  EXPECT_EQ(a.Balo, b.Balo);
  EXPECT_EQ(a.Pets, b.Pets);
  EXPECT_EQ(a.Faces, b.Faces);
  EXPECT_EQ(a.Cars, b.Cars);
  EXPECT_EQ(a.EquippedBalos, b.EquippedBalos);
  EXPECT_EQ(a.EquippedFaces, b.EquippedFaces);
  EXPECT_EQ(a.ShirtType, b.ShirtType);
  EXPECT_EQ(a.PantsType, b.PantsType);
  EXPECT_EQ(a.HatType, b.HatType);
  EXPECT_EQ(a.AvatarType, b.AvatarType);
  EXPECT_EQ(a.PetType, b.PetType);
  EXPECT_EQ(a.CarType, b.CarType);
  EXPECT_EQ(a.HasSelectedAvatar, b.HasSelectedAvatar);
  EXPECT_EQ(a.HasAcceptedQuest, b.HasAcceptedQuest);
  EXPECT_EQ(a.HasClaimedQuest, b.HasClaimedQuest);
  EXPECT_EQ(a.LevelChainQuest, b.LevelChainQuest);
  EXPECT_EQ(a.currentProgressChainQuest, b.currentProgressChainQuest);
  EXPECT_EQ(a.noAds, b.noAds);
  EXPECT_EQ(a.notify, b.notify);
  // Equal sizes come first because the loop indexes both lists.
  ASSERT_EQ(a.Contacts.size(), b.Contacts.size());
  for (std::size_t i = 0; i < a.Contacts.size(); ++i) {
    EXPECT_EQ(a.Contacts[i].Name, b.Contacts[i].Name);
    EXPECT_EQ(a.Contacts[i].FlagId, b.Contacts[i].FlagId);
    // Two empty texts would count as equal, so a lost portrait is ruled out separately.
    EXPECT_FALSE(b.Contacts[i].AvatarBase64.empty());
    EXPECT_EQ(a.Contacts[i].AvatarBase64, b.Contacts[i].AvatarBase64);
    ExpectSamePortrait(*a.Contacts[i].AvatarSprite, *b.Contacts[i].AvatarSprite);
  }
  // With equal sizes, finding each job of a in b also rules out extra jobs in b.
  ASSERT_EQ(a.JobProgress.size(), b.JobProgress.size());
  for (const auto& [job, progress] : a.JobProgress) {
    EXPECT_EQ(progress.Level, b.JobProgress.at(job).Level) << EnumName(job);
    EXPECT_EQ(progress.Experience, b.JobProgress.at(job).Experience) << EnumName(job);
  }
  const BuildHomeProfile& ha = *a.BuildHomeProfile;
  const BuildHomeProfile& hb = *b.BuildHomeProfile;
  EXPECT_EQ(ha.homeItems, hb.homeItems);
  EXPECT_EQ(ha.activeItems, hb.activeItems);
  EXPECT_EQ(ha.lastUnlockedItem, hb.lastUnlockedItem);
  EXPECT_EQ(ha.bFloor1Houise1, hb.bFloor1Houise1);
  EXPECT_EQ(ha.bFloor2Houise1, hb.bFloor2Houise1);
  EXPECT_EQ(ha.bFloor1Houise2, hb.bFloor1Houise2);
  EXPECT_EQ(ha.bFloor2Houise2, hb.bFloor2Houise2);
  EXPECT_EQ(ha.bFloor3Houise2, hb.bFloor3Houise2);
  const ProfileMe& ma = *a.ProfileMe;
  const ProfileMe& mb = *b.ProfileMe;
  EXPECT_EQ(ma.GarbageRemove, mb.GarbageRemove);
  EXPECT_EQ(ma.ChestOpened, mb.ChestOpened);
  EXPECT_EQ(ma.JobDone, mb.JobDone);
  EXPECT_EQ(ma.DistanceMove, mb.DistanceMove);
  EXPECT_EQ(ma.time, mb.time);
  EXPECT_EQ(ma.flagTypeUsing, mb.flagTypeUsing);
  EXPECT_EQ(ma.zodiacTypeUsing, mb.zodiacTypeUsing);
}

TEST(PlayerProfileDiskTest, FullProfileReadsBackEqualAfterTheStoreIsReopened) {
  enginetest::TempFolder folder;
  const std::string path = folder.File(engine::SqliteSettingsStore::kFileName);
  // These pieces must include House2's Floor_1_MainRoom and have an index 2, since FillCompletely
  // refers to both.
  const RawHouseData houses = MakeHouseTable({Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0),
                                              Piece(HouseType::House1, RoomType::Floor_2_Bedroom, 1),
                                              Piece(HouseType::House2, RoomType::Floor_1_MainRoom, 0)});
  auto store = std::make_unique<engine::SqliteSettingsStore>(path);
  // The current store is a raw pointer, while the unique_ptr keeps ownership.
  engine::SettingsStore::SetCurrent(store.get());
  PlayerProfile saved(&houses);
  // Loading from the new file gives the lists their lengths before they are filled.
  saved.Load();
  PortraitKit portraits;
  FillCompletely(saved, portraits);
  saved.Save();
  // Nothing may still be waiting in memory, or the next store could not find it in the file.
  EXPECT_EQ(store->PendingChanges(), 0u);

  // The assignment destroys the first store, so the current pointer has to be set again before the
  // next Load.
  store = std::make_unique<engine::SqliteSettingsStore>(path);
  engine::SettingsStore::SetCurrent(store.get());
  PlayerProfile loaded(&houses);
  loaded.Load();
  // Cleared here because the store is a local and would otherwise leave a dangling pointer for
  // later tests.
  engine::SettingsStore::SetCurrent(nullptr);

  ExpectSameProfile(saved, loaded);
}

}  // namespace
