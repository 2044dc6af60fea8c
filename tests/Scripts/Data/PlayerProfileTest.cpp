/*
 * Checks PlayerProfile against an in-memory settings store: what a fresh profile holds, which keys
 * it writes and in what form, and when it flushes. Most tests construct a profile over a small
 * house table, call Load, change something, then look at the fields, the stored values, the flush
 * count and the captured log. Load has to come before Save, because an unloaded profile does not
 * write. Currency and cup changes stay in memory and raise events, while equipment, avatar and
 * contact changes reach the store at once.
 */
#include "Scripts/Data/PlayerProfile.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "Scripts/Event/AddCupEvent.h"
#include "Scripts/Event/CoinCheckBuildHouseEvent.h"
#include "Scripts/Event/CupChangeEvent.h"
#include "Scripts/Event/GemEvent.h"
#include "Scripts/Event/GoldEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/render/Base64.h"
#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/Scripts/Data/StoreFixture.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using Value = engine::MemorySettingsStore::Value;
using ZorvGame::Core::Runtime::EventManager::EventManager;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Three pieces in a fixed order. The stored HOME_ITEMS list has one entry per piece in that same
// order, so the expected strings in the tests depend on it.
class PlayerProfileTest : public StoreFixture {
 protected:
  RawHouseData houses = MakeHouseTable({Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0),
                                        Piece(HouseType::House1, RoomType::Floor_1_Kitchen, 0),
                                        Piece(HouseType::House2, RoomType::Floor_1_MainRoom, 0)});
};

TEST_F(PlayerProfileTest, FreshStoreGivesTheStartingProfile) {
  PlayerProfile profile(&houses);
  profile.Load();

  EXPECT_EQ(profile.Gold, 0);
  EXPECT_EQ(profile.Gem, 0);
  EXPECT_EQ(profile.AvatarType, AvatarType::Male);
  EXPECT_FALSE(profile.HasSelectedAvatar);
  EXPECT_THAT(profile.Shirts, SizeIs(14));
  EXPECT_THAT(profile.Pants, SizeIs(14));
  EXPECT_THAT(profile.Balo, SizeIs(21));
  EXPECT_THAT(profile.Hats, SizeIs(9));
  EXPECT_THAT(profile.Pets, SizeIs(6));
  EXPECT_THAT(profile.Faces, SizeIs(9));
  EXPECT_THAT(profile.Cars, SizeIs(14));
  // The sizes above matter as much as the zeros: Each also passes on an empty list.
  for (const auto* list :
       {&profile.Shirts, &profile.Pants, &profile.Balo, &profile.Hats, &profile.Pets, &profile.Faces, &profile.Cars}) {
    EXPECT_THAT(*list, Each(0));
  }
  ASSERT_THAT(profile.JobProgress, SizeIs(6));
  for (const auto& [job, progress] : profile.JobProgress) {
    EXPECT_EQ(progress.Level, 1) << EnumName(job);
    EXPECT_EQ(progress.Experience, 0) << EnumName(job);
  }
  EXPECT_TRUE(profile.Contacts.empty());
  // An empty store is a normal first start, so loading from it must log nothing at all.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(PlayerProfileTest, FreshSaveWritesEveryKeyInItsEncodingAndFlushesOnce) {
  PlayerProfile profile(&houses);
  profile.Load();
  profile.Save();

  const std::string zeros14 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  // The whole store is compared, so a key that is added, dropped or stored as another type fails
  // the test. Unlock lists are comma-separated numbers, and job progress is JSON with the keys and
  // values in parallel arrays. An unchosen flag or sign is stored as 255.
  const std::map<std::string, Value> expected{
      {"id_g", 0},
      {"id_p", 0},
      {"Gold", 0},
      {"Gem", 0},
      {"Cup", 0},
      {"Rank", 0},
      {"s_s", zeros14},
      {"p_s", zeros14},
      {"b_s", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"h_s", "0,0,0,0,0,0,0,0,0"},
      {"pet_s", "0,0,0,0,0,0"},
      {"face_s", "0,0,0,0,0,0,0,0,0"},
      {"car_s", zeros14},
      {"AvatarType", 0},
      {"HasSelectedAvatar", 0},
      {"pet_type", 0},
      {"car_type", 0},
      {"shirt_type", 0},
      {"pant_type", 0},
      {"hair_type", 0},
      {"job_progress",
       "{\"keys\":[0,1,2,3,4,5],\"values\":[{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},"
       "{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},"
       "{\"Level\":1,\"Experience\":0}]}"},
      {"equipped_balos", ""},
      {"equipped_faces", ""},
      {"contacts_Count", 0},
      {"HasAcceptedQuest", 0},
      {"HasClaimedQuest", 0},
      {"LevelChainQuest", 0},
      {"currentProgressChainQuest", 0},
      {"NoAds", 0},
      {"NOTIFY", 0},
      {"HOME_ITEMS", "0,0,0"},
      {"HOME_LAST_UNLOCK", "House1|Floor_1_Entrance|0"},
      {"HOME_ACTIVE_ITEMS", ""},
      {"BuildFloor1House1", 0},
      {"BuildFloor2House1", 0},
      {"BuildFloor1House2", 0},
      {"BuildFloor2House2", 0},
      {"BuildFloor3House2", 0},
      {"GarbageRemove", 0},
      {"ChestOpened", 0},
      {"DistanceMove", 0.0f},
      {"JobDone", 0},
      {"Time", 0.0f},
      {"FlagType", 255},
      {"ZodiacType", 255}};
  EXPECT_EQ(store.Values(), expected);
  // All these keys share a single flush at the end of Save.
  EXPECT_EQ(store.FlushCount(), 1);
}

TEST_F(PlayerProfileTest, SaveBeforeLoadKeepsTheStoredProgress) {
  // If the unloaded profile did write, its starting Gold of 0 would replace the 500 here.
  store.SetInt("Gold", 500);
  PlayerProfile profile(&houses);
  profile.Save();
  EXPECT_EQ(store.GetInt("Gold"), 500);
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "PlayerProfile: saved before it was loaded; skipped so the stored progress stays"));
}

TEST_F(PlayerProfileTest, ShortUnlockListIsPaddedAndSavedFull) {
  // Only three of the nine face entries are stored. Load keeps these and fills the other six with
  // 0, so the next Save writes the full length.
  store.SetString("face_s", "1,0,1");
  PlayerProfile profile(&houses);
  profile.Load();
  EXPECT_TRUE(profile.GetFaceUnlock(FaceType::CutePink));
  EXPECT_FALSE(profile.GetFaceUnlock(FaceType::MaskLuxury));
  profile.Save();
  EXPECT_EQ(store.GetString("face_s"), "1,0,1,0,0,0,0,0,0");
}

TEST_F(PlayerProfileTest, UnlocksOutsideTheListAreLockedAndNotSet) {
  PlayerProfile profile(&houses);
  profile.Load();
  // The value 40 lies past the 14 car entries. Setting it must neither write out of bounds nor
  // grow the list, and reading it answers locked.
  profile.SetUnlockCar(static_cast<Cars>(40));
  EXPECT_FALSE(profile.GetCarUnlock(static_cast<Cars>(40)));
  EXPECT_THAT(profile.Cars, SizeIs(14));
  profile.SetUnlockCar(Cars::Car14);
  EXPECT_TRUE(profile.GetCarUnlock(Cars::Car14));
}

TEST_F(PlayerProfileTest, EquipNeedsTheUnlockAndAddsNoDuplicate) {
  PlayerProfile profile(&houses);
  profile.Load();

  // The item is still locked, so the call changes nothing and causes no flush.
  profile.EquipBalo(BaloType::Unicorn);
  EXPECT_TRUE(profile.EquippedBalos.empty());
  EXPECT_EQ(store.FlushCount(), 0);

  profile.SetUnlockBalo(BaloType::Unicorn);
  profile.SetUnlockBalo(BaloType::Pouch);
  profile.EquipBalo(BaloType::Unicorn);
  profile.EquipBalo(BaloType::Pouch);
  // Unicorn is already equipped. The list keeps its order and the flush count stays at 2, one for
  // each equip that changed something.
  profile.EquipBalo(BaloType::Unicorn);
  EXPECT_THAT(profile.EquippedBalos, ElementsAre(BaloType::Unicorn, BaloType::Pouch));
  EXPECT_EQ(store.FlushCount(), 2);
  // The stored numbers are the enum values in the order of equipping: 15 is Unicorn, 12 is Pouch.
  EXPECT_EQ(store.GetString("equipped_balos"), "15,12");

  // Baby was never equipped, yet both calls count: the flushes go from 2 to 4, so unequipping
  // saves even when there is nothing to take off.
  profile.UnequipBalo(BaloType::Baby);
  profile.UnequipBalo(BaloType::Unicorn);
  EXPECT_THAT(profile.EquippedBalos, ElementsAre(BaloType::Pouch));
  EXPECT_EQ(store.FlushCount(), 4);
}

TEST_F(PlayerProfileTest, SetAvatarTypeWritesTwoKeysAndFlushes) {
  PlayerProfile profile(&houses);
  profile.Load();
  profile.SetAvatarType(AvatarType::Female);
  // Exactly two keys in the store show that this is a small write of its own and not a full Save,
  // which would have written every key.
  EXPECT_EQ(store.Values().size(), 2u);
  EXPECT_EQ(store.GetInt("AvatarType"), 1);
  EXPECT_EQ(store.GetInt("HasSelectedAvatar"), 1);
  EXPECT_EQ(store.FlushCount(), 1);
}

// Hears the currency and cup events in the order they arrive.
class EventLog {
 public:
  // Each listener is registered with this object's address, so an EventLog must not be moved or
  // copied while it listens. Create it after Load and before the changes that it should hear.
  EventLog() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &EventLog::OnGold);
    bus.AddListener(this, &EventLog::OnCoinCheck);
    bus.AddListener(this, &EventLog::OnGem);
    bus.AddListener(this, &EventLog::OnCupChange);
    bus.AddListener(this, &EventLog::OnAddCup);
  }
  // The bus is shared and lives on after the test, so every listener added in the constructor is
  // removed here. One left behind would be called on a destroyed object.
  ~EventLog() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &EventLog::OnGold);
    bus.RemoveListener(this, &EventLog::OnCoinCheck);
    bus.RemoveListener(this, &EventLog::OnGem);
    bus.RemoveListener(this, &EventLog::OnCupChange);
    bus.RemoveListener(this, &EventLog::OnAddCup);
  }

  // One entry per event, across all event types, which makes the order between the types visible.
  std::vector<std::string> heard;

 private:
  void OnGold(const GoldEvent& e) { heard.push_back("Gold " + std::to_string(e.Gold)); }
  void OnCoinCheck(const CoinCheckBuildHouseEvent&) { heard.push_back("CoinCheck"); }
  void OnGem(const GemEvent& e) { heard.push_back("Gem " + std::to_string(e.Gem)); }
  void OnCupChange(const CupChangeEvent& e) { heard.push_back("CupChange " + std::to_string(e.Cup)); }
  void OnAddCup(const AddCupEvent&) { heard.push_back("AddCup"); }
};

TEST_F(PlayerProfileTest, CurrencyAndCupChangesRaiseTheirEventsInOrderWithoutSaving) {
  PlayerProfile profile(&houses);
  profile.Load();
  EventLog events;

  // Each gold change raises GoldEvent with the new total and then the coin check, even for a
  // change of 0. The totals run 120, 120, 100.
  profile.ChangeGold(120);
  profile.ChangeGold(0);
  profile.ChangeGold(-20);
  profile.ChangeGem(5);
  profile.ChangeGem(-5);
  // A cup change of 0 is also announced, with CupChange ahead of AddCup, and each call logs one
  // line.
  profile.SetCup(0);
  profile.SetCup(3);

  EXPECT_THAT(events.heard, ElementsAre("Gold 120", "CoinCheck", "Gold 120", "CoinCheck", "Gold 100", "CoinCheck",
                                        "Gem 5", "Gem 0", "CupChange 0", "AddCup", "CupChange 3", "AddCup"));
  // None of these changes flushes; the caller has to save when they should last.
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"SetCup", "SetCup"}));
}

// This fixture has neither a particle controller nor a sound manager, so a request for feedback
// shows up as a warning about the absent one. No warning after the first three calls therefore
// means that nothing was requested.
TEST_F(PlayerProfileTest, OnlyGainsAskForTheRewardFeedback) {
  PlayerProfile profile(&houses);
  profile.Load();
  profile.ChangeGold(0);
  profile.ChangeGold(-5);
  profile.ChangeGem(0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  profile.ChangeGold(1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "PlayerProfile: no ParticleImageController; the cash burst is skipped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerProfile: no SoundManager; the money sound is skipped"));
}

TEST_F(PlayerProfileTest, CurrenciesAndCupsStopAtTheIntegerLimits) {
  PlayerProfile profile(&houses);
  profile.Load();
  // Gold is 10 below the maximum and gains 50, and Gem is 1 above the minimum and loses 50. Both
  // sums would leave the int range, which is undefined behaviour for signed numbers, so the
  // profile has to stop at the limit.
  profile.Gold = kIntMax - 10;
  profile.Gem = std::numeric_limits<int>::min() + 1;
  profile.Cup = kIntMax;
  profile.ChangeGold(50);
  profile.ChangeGem(-50);
  // SetCup adds its argument to Cup and does not replace it: a replacement would leave 1 here,
  // while the saturated sum stays at the maximum.
  profile.SetCup(1);
  EXPECT_EQ(profile.Gold, kIntMax);
  EXPECT_EQ(profile.Gem, std::numeric_limits<int>::min());
  EXPECT_EQ(profile.Cup, kIntMax);
}

TEST_F(PlayerProfileTest, ContactsAreAddedRefusedAndRemoved) {
  PlayerProfile profile(&houses);
  profile.Load();

  profile.AddContact("Mai", "Vietnam");
  EXPECT_EQ(store.FlushCount(), 1);
  // The name identifies a contact. A second "Mai" is refused without a log line and keeps the flag
  // Vietnam, while "mai" counts as another person because case matters. The empty name is refused
  // with a warning. Only the two accepted contacts flush.
  profile.AddContact("Mai", "Japan");
  profile.AddContact("mai", "Japan");
  profile.AddContact("", "Japan");
  ASSERT_THAT(profile.GetContacts(), SizeIs(2));
  EXPECT_EQ(profile.GetContacts()[0].FlagId, "Vietnam");
  EXPECT_EQ(store.FlushCount(), 2);
  EXPECT_EQ(store.GetInt("contacts_Count"), 2);
  // Names are stored by position, but flag and portrait are stored under the name itself.
  EXPECT_EQ(store.GetString("contacts_0"), "Mai");
  EXPECT_EQ(store.GetString("contacts_FlagId_Mai"), "Vietnam");
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Added contact: Mai with flag ID: Vietnam",
                                                                         "Added contact: mai with flag ID: Japan"}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"AddContact: a contact needs a name; refused"}));

  // Clears the lines from adding, so that the last check sees only what the removal logs.
  log.Clear();
  profile.RemoveContact("Mai");
  EXPECT_THAT(profile.GetContacts(), SizeIs(1));
  // The keys under the removed name have to be deleted, or a later contact with the same name
  // could pick up the old flag or portrait.
  EXPECT_FALSE(store.HasKey("contacts_FlagId_Mai"));
  EXPECT_FALSE(store.HasKey("contacts_Avatar_Mai"));
  EXPECT_EQ(store.GetInt("contacts_Count"), 1);
  // The remaining contact moves up from position 1 to 0, because the positions are read back from
  // 0 up to the count.
  EXPECT_EQ(store.GetString("contacts_0"), "mai");
  EXPECT_EQ(store.FlushCount(), 3);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Removed contact: Mai"}));
}

TEST_F(PlayerProfileTest, PortraitIsStoredAsPngInBase64AndReadBack) {
  PortraitKit portraits;
  const auto sprite = portraits.Make(12, 20, 40);
  PlayerProfile profile(&houses);
  profile.Load();
  profile.AddContact("Mai", "Vietnam", sprite);

  const std::string stored = store.GetString("contacts_Avatar_Mai");
  const auto png = engine::Base64::Decode(stored);
  ASSERT_TRUE(png);
  // The starting size of 2 x 2 does not matter: LoadImage takes over the size of the PNG, as the
  // comparison with the 12 x 20 original shows.
  engine::Texture2D decoded(2, 2);
  ASSERT_TRUE(decoded.LoadImage(*png));
  EXPECT_EQ(decoded.RawPixels(), sprite->texture()->RawPixels());

  // The loaded sprite covers the whole texture and has its pivot in the middle. A key that is not
  // stored gives null.
  const auto loaded = PlayerProfile::LoadSpriteFromPlayerPrefs("contacts_Avatar_Mai");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->texture()->width(), 12);
  EXPECT_EQ(loaded->rect().height, 20.0f);
  EXPECT_EQ(loaded->pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(PlayerProfile::LoadSpriteFromPlayerPrefs("contacts_Avatar_Nobody"), nullptr);
}

TEST_F(PlayerProfileTest, PortraitIsEncodedOnceWhenTheContactIsAdded) {
  PortraitKit portraits;
  const auto sprite = portraits.Make(8, 8, 1);
  PlayerProfile profile(&houses);
  profile.Load();
  profile.AddContact("Mai", "Vietnam", sprite);
  const std::string first = store.GetString("contacts_Avatar_Mai");

  // The source texture changes after the contact was added. Save must still write the first
  // encoding, so it may not encode from the live texture again.
  sprite->texture()->SetPixel(0, 0, engine::Color(0, 0, 0, 1));
  profile.Save();

  EXPECT_EQ(store.GetString("contacts_Avatar_Mai"), first);
}

TEST_F(PlayerProfileTest, UnreadableTextureIsCopiedForThePortrait) {
  PortraitKit portraits;
  // The last argument makes the texture unreadable, so its pixels can't be taken directly and the
  // profile has to work from a copy. The original must stay unreadable afterwards.
  const auto sprite = portraits.Make(6, 5, 90, false);
  PlayerProfile profile(&houses);
  profile.Load();
  profile.AddContact("Kim", "Korea", sprite);

  const auto loaded = PlayerProfile::LoadSpriteFromPlayerPrefs("contacts_Avatar_Kim");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->texture()->RawPixels(), sprite->texture()->RawPixels());
  EXPECT_FALSE(sprite->texture()->isReadable());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PlayerProfileTest, PortraitThatCannotBeHadIsNotWritten) {
  PortraitKit portraits;
  const auto orphan = portraits.Make(8, 8, 3);
  // Frees the texture under the first sprite while the sprite itself lives on. The large one is
  // made after this call, or it would lose its texture too.
  portraits.FreeTextures();
  // A width of 257 is one more than the 256 that a portrait may have; the height of 4 is well
  // within it.
  const auto large = portraits.Make(257, 4, 3);
  PlayerProfile profile(&houses);
  profile.Load();

  profile.AddContact("Lost", "Peru", orphan);
  profile.AddContact("Large", "Peru", large);

  EXPECT_FALSE(store.HasKey("contacts_Avatar_Lost"));
  EXPECT_FALSE(store.HasKey("contacts_Avatar_Large"));
  // Only the portrait is dropped. Both contacts are still added.
  EXPECT_THAT(profile.Contacts, SizeIs(2));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Failed to save sprite for key contacts_Avatar_Lost: Texture is not readable and could not be copied.",
                "Failed to save sprite for key contacts_Avatar_Large: 257 x 4 is larger than 256 x 256."}));
}

TEST_F(PlayerProfileTest, StoredEmptyContactNameIsSkipped) {
  store.SetInt("contacts_Count", 3);
  store.SetString("contacts_0", "Ana");
  // The gap sits in the middle, so Bo moves from stored position 2 to list position 1. His flag is
  // still found, since it is looked up by name and not by position.
  store.SetString("contacts_1", "");
  store.SetString("contacts_2", "Bo");
  store.SetString("contacts_FlagId_Bo", "Brazil");
  PlayerProfile profile(&houses);
  profile.Load();
  ASSERT_THAT(profile.Contacts, SizeIs(2));
  EXPECT_EQ(profile.Contacts[1].Name, "Bo");
  EXPECT_EQ(profile.Contacts[1].FlagId, "Brazil");
  // Ana has no stored flag key, which reads as an empty string.
  EXPECT_EQ(profile.Contacts[0].FlagId, "");
}

TEST_F(PlayerProfileTest, FlagsAndChainQuestSurviveASaveAndLoad) {
  {
    // The inner scope destroys the first profile, so whatever the second one shows must have come
    // from the store.
    PlayerProfile profile(&houses);
    profile.Load();
    profile.SetRemoveAds(true);
    profile.SetNotyfi(true);
    profile.HasClaimedQuest = true;
    profile.ChangeLevelChainQuest(4);
    profile.currentProgressChainQuest = 9;
    profile.SetRank(12);
    profile.Save();
  }
  PlayerProfile loaded(&houses);
  loaded.Load();
  EXPECT_TRUE(loaded.noAds);
  EXPECT_TRUE(loaded.notify);
  // Accepted stays false while claimed is set, which would reveal the two keys being swapped.
  EXPECT_FALSE(loaded.HasAcceptedQuest);
  EXPECT_TRUE(loaded.HasClaimedQuest);
  EXPECT_EQ(loaded.LevelChainQuest, 4);
  EXPECT_EQ(loaded.currentProgressChainQuest, 9);
  EXPECT_EQ(loaded.GetRank(), 12);
}

// The pad that builds saves the whole profile once its floor and shown pads are written too.
TEST_F(PlayerProfileTest, BuildingAPieceWritesTheHouseStateAndLeavesTheFlushToTheBuild) {
  PlayerProfile profile(&houses);
  profile.Load();
  // Gives Gold an unsaved change, so a full save during the build would leave a Gold key in the
  // store.
  profile.ChangeGold(-100);
  profile.BuildHomeProfile->UnlockHomeItem(HouseType::House1, RoomType::Floor_1_Kitchen, 0);
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_FALSE(store.HasKey("Gold"));
  // The kitchen is the second piece of the house table, hence the 1 in the middle. The house state
  // writes its own keys as soon as a piece is unlocked.
  EXPECT_EQ(store.GetString("HOME_ITEMS"), "0,1,0");
}

}  // namespace
