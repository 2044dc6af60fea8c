/*
 * Feeds a player profile one damaged stored value at a time and checks what it falls back to and
 * what it logs. Each case writes to the store, then Load reads it, then the case's own check looks
 * at the result. A second test saves the repaired profile and loads it again, so a repair must
 * also reach the store. Both tests run over the same table of cases, and a new row is therefore
 * tested both ways.
 */
#include "Scripts/Data/PlayerProfile.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/render/Base64.h"
#include "engine/render/PngCodec.h"
#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/Scripts/Data/StoreFixture.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// One damaged value: store writes it, check tells what the loaded profile must hold, and said must
// appear in the log at the given level. The check runs on a reloaded profile too, so it may not
// depend on anything that Save does not keep.
struct CorruptCase {
  const char* name;
  std::function<void(engine::MemorySettingsStore&)> store;
  std::function<void(const PlayerProfile&)> check;
  engine::LogLevel level;
  std::string said;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// The portrait key contains the contact's name, so "Kim" here and in contacts_Avatar_Kim must
// match for the portrait to be looked up.
void OneContactWithPortrait(engine::MemorySettingsStore& s, const std::string& portrait) {
  s.SetInt("contacts_Count", 1);
  s.SetString("contacts_0", "Kim");
  s.SetString("contacts_Avatar_Kim", portrait);
}

// Gives a valid PNG as Base64, which the cases then spoil by size or by cutting. RGB24 needs three
// bytes per pixel, so 16 by 16 takes 768 bytes. The cut case keeps 80 characters, twenty whole
// groups of four, so the Base64 still decodes and it is the PNG inside that ends early.
std::string PngText(int width, int height) {
  engine::PngCodec::Image image{width, height, engine::TextureFormat::RGB24,
                                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, 7)};
  return engine::Base64::Encode(engine::PngCodec::Encode(image));
}

// A bad portrait must cost only the portrait: the contact itself stays. The size is asserted
// first, since the lines below index the list and ASSERT leaves the function when it fails.
void KimWithoutPortrait(const PlayerProfile& p) {
  ASSERT_THAT(p.Contacts, SizeIs(1));
  EXPECT_EQ(p.Contacts[0].AvatarSprite, nullptr);
  EXPECT_TRUE(p.Contacts[0].AvatarBase64.empty());
}

// The fallback is a full set of six jobs at level 1 with experience 0, not an empty map.
void AllJobsAtLevelOne(const PlayerProfile& p) {
  ASSERT_THAT(p.JobProgress, SizeIs(6));
  for (const auto& [job, progress] : p.JobProgress) {
    EXPECT_EQ(progress.Level, 1);
    EXPECT_EQ(progress.Experience, 0);
  }
}

// Keys are spelled out as stored text and not taken from the constants, so a changed key shows up
// as a failure. The int and enum readings log their own wording, hence a level and a text for each
// row. In HugeContactCount the capped count still reads 10000 names, but they are all empty and no
// contact comes of them.
const CorruptCase kCases[] = {
    {"UnlockListPieceKeepsItsPlace", [](auto& s) { s.SetString("s_s", "1,x,1"); },
     [](const PlayerProfile& p) {
       // The three stored pieces are filled up to the 14 shirts, with the bad one read as 0 in the
       // middle.
       EXPECT_THAT(p.Shirts, SizeIs(14));
       EXPECT_EQ(p.Shirts[0], 1);
       EXPECT_EQ(p.Shirts[1], 0);
       EXPECT_EQ(p.Shirts[2], 1);
     },
     engine::LogLevel::Error, "GetListInt error : parse to int failed : x"},
    {"WornShirtNotAShirt", [](auto& s) { s.SetInt("shirt_type", 99); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.ShirtType, ShirtType::Default); }, engine::LogLevel::Warning,
     "Stored shirt_type holds 99, which is no ShirtType; read as Default"},
    {"AvatarNotAnAvatar", [](auto& s) { s.SetInt("AvatarType", -4); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.AvatarType, AvatarType::Male); }, engine::LogLevel::Warning,
     "Stored AvatarType holds -4, which is no AvatarType; read as Male"},
    {"GunNotAGun", [](auto& s) { s.SetInt("id_g", 300); }, [](const PlayerProfile& p) { EXPECT_EQ(p.IDGun(), 0); },
     engine::LogLevel::Warning, "Stored id_g holds 300, which is no GunType; read as Gun1"},
    {"CarNotACar", [](auto& s) { s.SetInt("car_type", 14); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.CarType, Cars::Car1); }, engine::LogLevel::Warning,
     "Stored car_type holds 14, which is no Cars; read as Car1"},
    {"WornBackpackNotABackpack", [](auto& s) { s.SetString("equipped_balos", "3,99,5,3"); },
     [](const PlayerProfile& p) {
       // From "3,99,5,3" only 99 goes; order and the repeated 3 are kept, so BunnyCrowd appears
       // twice.
       EXPECT_THAT(p.EquippedBalos, ElementsAre(BaloType::BunnyCrowd, BaloType::HugeBear, BaloType::BunnyCrowd));
     },
     engine::LogLevel::Warning, "equipped_balos: 99 is no BaloType; dropped"},
    {"WornFaceNegative", [](auto& s) { s.SetString("equipped_faces", "-1,2"); },
     [](const PlayerProfile& p) { EXPECT_THAT(p.EquippedFaces, ElementsAre(FaceType::CutePink)); },
     engine::LogLevel::Warning, "equipped_faces: -1 is no FaceType; dropped"},
    {"HugeContactCount", [](auto& s) { s.SetInt("contacts_Count", std::numeric_limits<int>::max()); },
     [](const PlayerProfile& p) { EXPECT_TRUE(p.Contacts.empty()); }, engine::LogLevel::Warning,
     "Stored contacts_Count holds 2147483647; read as 10000"},
    {"GoldStoredAsFloat", [](auto& s) { s.SetFloat("Gold", 12345.0f); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.Gold, 12345); }, engine::LogLevel::Warning,
     "SettingsStore: Gold is stored as float, read as int; its value 12345 is kept"},
    {"GoldStoredAsText", [](auto& s) { s.SetString("Gold", "12345"); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.Gold, 12345); }, engine::LogLevel::Warning,
     "SettingsStore: Gold is stored as string, read as int; its value 12345 is kept"},
    {"ContactCountStoredAsText",
     [](auto& s) {
       // The helper stores the count as an int, so the text has to be written after it to replace
       // that value.
       OneContactWithPortrait(s, "");
       s.SetString("contacts_Count", "1");
     },
     KimWithoutPortrait, engine::LogLevel::Warning,
     "SettingsStore: contacts_Count is stored as string, read as int; its value 1 is kept"},
    {"JobProgressNotJson", [](auto& s) { s.SetString("job_progress", "{\"keys\":[1,"); }, AllJobsAtLevelOne,
     engine::LogLevel::Warning, "Stored job progress is unreadable; every job starts at level 1"},
    {"JobProgressPairOfNoJob",
     [](auto& s) {
       // Key 1 is a job and keeps level 3 with experience 5. Key 9 is none, so the pair at index 1
       // is dropped, and jobs without a stored pair start at level 1.
       s.SetString("job_progress",
                   "{\"keys\":[1,9],\"values\":[{\"Level\":3,\"Experience\":5},{\"Level\":2,\"Experience\":0}]}");
     },
     [](const PlayerProfile& p) {
       ASSERT_THAT(p.JobProgress, SizeIs(6));
       EXPECT_EQ(p.JobProgress.at(JobType::Police).Level, 3);
       EXPECT_EQ(p.JobProgress.at(JobType::Police).Experience, 5);
       EXPECT_EQ(p.JobProgress.at(JobType::Driver).Level, 1);
     },
     engine::LogLevel::Error, "Job progress pair 1 dropped: 9 -> {\"Level\":2,\"Experience\":0}"},
    {"JobProgressOutOfRange",
     [](auto& s) { s.SetString("job_progress", "{\"keys\":[4],\"values\":[{\"Level\":57,\"Experience\":-5}]}"); },
     [](const PlayerProfile& p) {
       // Out-of-range numbers are pulled to the nearest limit: level 57 becomes 20 and experience
       // -5 becomes 0.
       EXPECT_EQ(p.JobProgress.at(JobType::Dancer).Level, 20);
       EXPECT_EQ(p.JobProgress.at(JobType::Dancer).Experience, 0);
     },
     engine::LogLevel::Warning, "Job progress of Dancer: level 57, experience -5 read as level 20, experience 0"},
    {"HomeItemsPieceKeepsItsPlace", [](auto& s) { s.SetString("HOME_ITEMS", "1,?,1"); },
     [](const PlayerProfile& p) { EXPECT_THAT(p.BuildHomeProfile->homeItems, ElementsAre(1, 0, 1)); },
     engine::LogLevel::Error, "GetListInt error : parse to int failed : ?"},
    {"ShownPadNotInTheTable", [](auto& s) { s.SetString("HOME_ACTIVE_ITEMS", "0,7,-1,2"); },
     [](const PlayerProfile& p) { EXPECT_THAT(p.BuildHomeProfile->activeItems, ElementsAre(0, 2)); },
     engine::LogLevel::Warning, "HOME_ACTIVE_ITEMS: piece 7 is not in the house table; dropped"},
    {"LastUnlockNotAPiece", [](auto& s) { s.SetString("HOME_LAST_UNLOCK", "House3|Floor_3|x"); },
     [](const PlayerProfile& p) {
       // With the stored text ignored, the getter answers with the first piece of the first house.
       EXPECT_EQ(p.BuildHomeProfile->GetLastUnlockedItem(),
                 BuildHomeProfile::Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0));
     },
     engine::LogLevel::Warning, "HOME_LAST_UNLOCK: \"House3|Floor_3|x\" names no house piece; ignored"},
    {"FlagNotAFlag", [](auto& s) { s.SetInt("FlagType", 300); },
     [](const PlayerProfile& p) { EXPECT_EQ(static_cast<int>(p.ProfileMe->flagTypeUsing), 255); },
     engine::LogLevel::Warning, "FlagType: stored 300 is no FlagType; reading it as none"},
    {"PlayTimeNotANumber", [](auto& s) { s.SetFloat("Time", std::numeric_limits<float>::infinity()); },
     [](const PlayerProfile& p) { EXPECT_EQ(p.ProfileMe->time, 0.0); }, engine::LogLevel::Warning,
     "Time: stored inf is not a valid amount; reading it as 0"},
    {"PortraitNotBase64", [](auto& s) { OneContactWithPortrait(s, "iVBORw0K!!"); }, KimWithoutPortrait,
     engine::LogLevel::Warning, "contacts_Avatar_Kim: the stored portrait cannot be read; shown without one"},
    {"PortraitNotAPng", [](auto& s) { OneContactWithPortrait(s, "aGVsbG8gd29ybGQ="); }, KimWithoutPortrait,
     engine::LogLevel::Warning, "contacts_Avatar_Kim: the stored portrait cannot be read; shown without one"},
    {"PortraitTruncated", [](auto& s) { OneContactWithPortrait(s, PngText(16, 16).substr(0, 80)); }, KimWithoutPortrait,
     engine::LogLevel::Warning, "contacts_Avatar_Kim: the stored portrait cannot be read; shown without one"},
    {"PortraitTooLarge", [](auto& s) { OneContactWithPortrait(s, PngText(257, 8)); }, KimWithoutPortrait,
     engine::LogLevel::Warning, "contacts_Avatar_Kim: the stored portrait cannot be read; shown without one"},
};

// Adds the case parameter to the store and log that both tests use.
class PlayerProfileCorruptionTest : public StoreFixture, public ::testing::WithParamInterface<CorruptCase> {
 protected:
  // Three pieces give the valid indices 0 to 2. That is why "0,7,-1,2" is reduced to 0 and 2, and
  // why "1,?,1" fills homeItems exactly. The profile gets a pointer to this table, so the table
  // has to outlive it.
  RawHouseData houses = MakeHouseTable({Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0),
                                        Piece(HouseType::House1, RoomType::Floor_1_Kitchen, 0),
                                        Piece(HouseType::House2, RoomType::Floor_1_MainRoom, 0)});
};

// Names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(StoredValues, PlayerProfileCorruptionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PlayerProfileCorruptionTest, GivesTheSafeReadingWithAWarning) {
  GetParam().store(store);
  PlayerProfile profile(&houses);

  profile.Load();

  GetParam().check(profile);
  // Other lines may be logged as well; on failure those of the same level are printed for
  // comparison.
  EXPECT_TRUE(log.Contains(GetParam().level, GetParam().said)) << ::testing::PrintToString(log.Texts(GetParam().level));
}

TEST_P(PlayerProfileCorruptionTest, SavesAProfileThatLoadsCleanly) {
  GetParam().store(store);
  PlayerProfile profile(&houses);
  profile.Load();
  profile.Save();
  // Drops the warnings of the first load, so that what is left comes from the second load alone.
  log.Clear();

  PlayerProfile reloaded(&houses);
  reloaded.Load();

  GetParam().check(reloaded);
  // The message after << is evaluated only on failure, when the log has at least one line; front()
  // is not called on an empty list.
  EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
}

}  // namespace
