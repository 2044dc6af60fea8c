/*
 * Dresses an avatar from a stored profile and reads the result back: the shared materials of the
 * body, the active hat, backpack and face objects, the warnings logged and the number of store
 * flushes. The main fixture builds a complete avatar over a manager it wakes first; the last suite
 * runs on the bare base fixture, with no manager. Materials are compared in slot order, which is
 * skin, pants, shirt, shoes. The piece lists are indexed by enum number, so Shown yields the
 * numbers of the active pieces.
 */
#include "Scripts/Player/PlayerOutFit.h"

#include <gmock/gmock.h>

#include <vector>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "tests/Scripts/Data/OutfitTown.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using P = PlayerPrefParamater;

// The list lengths bound the valid numbers: hats run from 0 to 8, so the hat numbered 40 below
// lies past the end.
constexpr int kHatCount = 9;
constexpr int kBaloCount = 21;
constexpr int kFaceCount = 9;
// Has to match the number of HatType::HairSmoke. It is used as a length: a list resized to 5 keeps
// indexes 0 to 4, so index 5 is the first one gone.
constexpr int kHairSmoke = 5;

// An avatar with a four-slot body, both hairs, every hat but HairPink, and every
// backpack and face but Default (which shows nothing).
class PlayerOutFitTest : public OutfitTown {
 protected:
  // Members are initialised in the order they are declared, so the manager is awake before the
  // avatar object is created. Swapping the two declarations would swap that order too.
  PlayerOutFitTest() : manager(WakeManager()), avatar(world().CreateObject("Avatar")) {
    outfit = avatar->AddComponent<PlayerOutFit>();
    outfit->skinMesh = Body(*avatar);
    outfit->maleDefaultShirtMaterial = &maleShirt;
    outfit->maleDefaultPantsMaterial = &malePants;
    outfit->femaleDefaultShirtMaterial = &femaleShirt;
    outfit->femaleDefaultPantsMaterial = &femalePants;
    outfit->maleHair = world().CreateObject("HairMale", avatar->transform());
    outfit->femaleHair = world().CreateObject("HairFemale", avatar->transform());
    // The braces name the indexes that get no object. They stay in the list as gaps, so the pieces
    // after them keep their enum number as index.
    outfit->Hats = Pieces(*avatar, "Hat", kHatCount, {static_cast<int>(HatType::HairPink)});
    outfit->balos = Pieces(*avatar, "Balo", kBaloCount, {0});
    outfit->Faces = Pieces(*avatar, "Face", kFaceCount, {0});
  }

  // Dereferences the profile unchecked, so it serves only tests whose fixture has woken the
  // manager.
  PlayerProfile& profile() { return *manager->PlayerProfile; }
  engine::SkinnedMeshRenderer* body() { return outfit->skinMesh.Get(); }

  GameManager* manager;
  engine::GameObject* avatar;
  PlayerOutFit* outfit = nullptr;
};

// One ChangeBody call and the two materials it must leave. Skin and shoes are the same in each
// case, so they are not listed.
struct BodyCase {
  const char* name;
  ShirtType shirt;
  PantsType pants;
  AvatarType avatar;
  engine::Material* expectedShirt;
  engine::Material* expectedPants;
};

// A material is found in one of three ways. Default and GirlDefault name a fixed default and
// ignore the avatar type, a value with a collection entry takes that entry, and a value without
// one falls back by avatar type. RainbowShirt on a female body thus gives femaleShirt, while
// ThiefShirt1 on a male body gives maleShirt.
TEST_F(PlayerOutFitTest, DefaultIsTheMaleDefaultAndGirlDefaultTheFemaleOneWhateverTheBody) {
  const std::vector<BodyCase> cases{
      {"DefaultOnAFemaleBodyIsTheMaleDefault", ShirtType::Default, PantsType::Default, AvatarType::Female, &maleShirt,
       &malePants},
      {"GirlDefaultOnAMaleBodyIsTheFemaleDefault", ShirtType::GirlDefault, PantsType::GirlDefault, AvatarType::Male,
       &femaleShirt, &femalePants},
      {"ACollectionEntryIsWorn", ShirtType::BlueFlyShirt, PantsType::JeanScratch, AvatarType::Female, &blueFlyShirt,
       &jeanPants},
      {"NoEntryOnAFemaleBodyIsTheFemaleDefault", ShirtType::RainbowShirt, PantsType::SkirtRed, AvatarType::Female,
       &femaleShirt, &femalePants},
      {"NoEntryOnAMaleBodyIsTheMaleDefault", ShirtType::ThiefShirt1, PantsType::ThiefPant1, AvatarType::Male,
       &maleShirt, &malePants},
  };
  // The cases share one avatar with no reset between them, so each also shows that the materials
  // of the case before are replaced.
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    outfit->ChangeBody(c.shirt, c.pants, c.avatar);
    // Pants sit in slot 1 and the shirt in slot 2, the reverse of the argument order of
    // ChangeBody.
    EXPECT_THAT(body()->sharedMaterials(), ElementsAre(&skin, c.expectedPants, c.expectedShirt, &shoes));
  }
}

// Three slots would have room for pants in slot 1 and a shirt in slot 2, yet such a body is left
// alone as well: a change needs the fourth slot. Zero slots covers the empty list.
TEST_F(PlayerOutFitTest, ABodyOfThreeSlotsOrFewerKeepsItsMaterials) {
  for (const std::size_t slots : {3u, 2u, 0u}) {
    SCOPED_TRACE(slots);
    engine::SkinnedMeshRenderer* small = Body(*avatar, slots);
    // A copy taken before both calls, so a write to either slot by ChangeBody or SetDefaultOutfit
    // would show as a difference.
    const std::vector<engine::Material*> before = small->sharedMaterials();
    outfit->skinMesh = small;
    outfit->ChangeBody(ShirtType::BlueFlyShirt, PantsType::JeanScratch, AvatarType::Male);
    outfit->SetDefaultOutfit(AvatarType::Female);
    EXPECT_EQ(small->sharedMaterials(), before);
  }
}

// The hat in shown is expected in three places: on the avatar, in the profile and in the store.
struct HatCase {
  const char* name;
  AvatarType avatar;
  HatType asked;
  HatType shown;
};

// A hat without its object falls back by body, and the fallback is what the profile keeps.
TEST_F(PlayerOutFitTest, AHatWithoutItsObjectFallsBackAndTheFallbackIsStored) {
  // HairPink is inside the list but has no object, while 40 is outside it; both kinds of miss lead
  // to the same fallback. Unlike backpacks and faces, the Default hat has an object here, so it
  // appears in Shown as number 0.
  const std::vector<HatCase> cases{
      {"AHatWithItsObjectShows", AvatarType::Female, HatType::HairFire, HatType::HairFire},
      {"MissingOnAMaleBodyShowsHairSmoke", AvatarType::Male, HatType::HairPink, HatType::HairSmoke},
      {"MissingOnAFemaleBodyShowsDefault", AvatarType::Female, HatType::HairPink, HatType::Default},
      {"ANumberPastTheListFallsBack", AvatarType::Male, static_cast<HatType>(40), HatType::HairSmoke},
  };
  for (const HatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ActiveHat takes no avatar type. The fallback follows the one in the profile, which therefore
    // has to be set before the call.
    profile().AvatarType = c.avatar;
    const int flushes = store.FlushCount();
    outfit->ActiveHat(c.asked);
    EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(c.shown)));
    EXPECT_EQ(profile().HatType, c.shown);
    EXPECT_EQ(store.GetInt(P::HAIR_TYPE), static_cast<int>(c.shown));
    EXPECT_EQ(store.FlushCount(), flushes + 1);
  }
  // Falling back is silent: none of the four calls logs a warning.
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

// There is no second fallback. HairPink leads to HairSmoke, HairSmoke has no object either, and
// the avatar ends bareheaded while the profile still records HairSmoke.
TEST_F(PlayerOutFitTest, AFallbackWithoutItsObjectShowsNoHatAndIsStillStored) {
  outfit->Hats.resize(kHairSmoke);  // HairSmoke and the hats after it are not there
  outfit->ActiveHat(HatType::HairPink);
  EXPECT_THAT(Shown(outfit->Hats), IsEmpty());
  EXPECT_EQ(profile().HatType, HatType::HairSmoke);
}

TEST_F(PlayerOutFitTest, SetInfoWearsTheProfileAndSavesItOnce) {
  profile().ShirtType = ShirtType::BlueFlyShirt;
  profile().PantsType = PantsType::GirlDefault;
  profile().AvatarType = AvatarType::Female;
  profile().HatType = HatType::HairRainbow;
  // Default is in the list but has no object, so these three entries show two backpacks.
  profile().EquippedBalos = {BaloType::Default, BaloType::Baby, BaloType::SideGun};
  // Equipped in the reverse of the order expected below, which is that of the Faces list and not
  // that of equipping.
  profile().EquippedFaces = {FaceType::MaskLuxury, FaceType::Red};
  outfit->ChangeBalo(BaloType::Pouch);  // worn before, not in the profile
  // Counted after ChangeBalo, so that only the flushes of SetInfo are measured.
  const int flushes = store.FlushCount();

  outfit->SetInfo();

  EXPECT_THAT(body()->sharedMaterials(), ElementsAre(&skin, &femalePants, &blueFlyShirt, &shoes));
  EXPECT_FALSE(outfit->maleHair->activeSelf());
  EXPECT_TRUE(outfit->femaleHair->activeSelf());
  // Pouch is missing because SetInfo takes off the old backpacks before it puts on the equipped
  // ones. Without that step it would show here as a third.
  EXPECT_THAT(Shown(outfit->balos), ElementsAre(static_cast<int>(BaloType::Baby), static_cast<int>(BaloType::SideGun)));
  EXPECT_THAT(Shown(outfit->Faces),
              ElementsAre(static_cast<int>(FaceType::Red), static_cast<int>(FaceType::MaskLuxury)));
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::HairRainbow)));
  EXPECT_EQ(store.FlushCount(), flushes + 1);
}

// ChangeBalo adds to what is worn and does not replace it: MoneyBag and Unicorn are on together
// until DisableBalo takes off the first, which leaves Unicorn.
TEST_F(PlayerOutFitTest, BackpacksAndFacesShowAndHideOneByOneAndDefaultShowsNothing) {
  outfit->ChangeBalo(BaloType::Default);
  outfit->ChangeFace(FaceType::Default);
  EXPECT_THAT(Shown(outfit->balos), IsEmpty());
  EXPECT_THAT(Shown(outfit->Faces), IsEmpty());

  outfit->ChangeBalo(BaloType::MoneyBag);
  outfit->ChangeBalo(BaloType::Unicorn);
  // With 21 entries the last index is 20, so 21 is the first number outside.
  outfit->ChangeBalo(static_cast<BaloType>(kBaloCount));  // past the list: skipped
  outfit->DisableBalo(BaloType::MoneyBag);
  // The entry for Default is a gap, so hiding has to cope with a missing object just as showing
  // does.
  outfit->DisableBalo(BaloType::Default);
  EXPECT_THAT(Shown(outfit->balos), ElementsAre(static_cast<int>(BaloType::Unicorn)));

  outfit->ChangeFace(FaceType::Luxury);
  outfit->ChangeFace(FaceType::Purple);
  outfit->ClearAllFaces();
  outfit->ClearAllBalos();
  EXPECT_THAT(Shown(outfit->Faces), IsEmpty());
  EXPECT_THAT(Shown(outfit->balos), IsEmpty());
}

// SetDefaultOutfit takes the body from its argument but the hat from the profile. The ChangeBody
// call before it puts on other clothes, so the defaults seen afterwards must come from the
// preview.
TEST_F(PlayerOutFitTest, ThePreviewOfABodyWearsItsDefaultsWithTheStoredHat) {
  profile().HatType = HatType::HairNoodleBlack;
  outfit->ChangeBody(ShirtType::BlueFlyShirt, PantsType::JeanScratch, AvatarType::Male);
  outfit->SetDefaultOutfit(AvatarType::Female);
  EXPECT_THAT(body()->sharedMaterials(), ElementsAre(&skin, &femalePants, &femaleShirt, &shoes));
  EXPECT_TRUE(outfit->femaleHair->activeSelf());
  EXPECT_FALSE(outfit->maleHair->activeSelf());
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::HairNoodleBlack)));
}

// Stored numbers outside their enums are read by the profile as the enum's first
// value (or dropped from a list) with a warning naming them; the avatar wears that.
TEST_F(PlayerOutFitTest, StoredNumbersOutsideTheirEnumsDressTheAvatarSafely) {
  store.SetInt(P::SHIRT_TYPE, 99);
  store.SetInt(P::PANT_TYPE, -3);
  store.SetInt(P::AVATAR_TYPE, 7);
  store.SetInt(P::HAIR_TYPE, 200);
  store.SetString(P::EQUIPPED_BALOS, "1,77,2");
  store.SetString(P::EQUIPPED_FACES, "300");
  // The numbers above go straight into the store, so the profile knows nothing of them until Load
  // reads them.
  profile().Load();

  outfit->SetInfo();

  EXPECT_THAT(body()->sharedMaterials(), ElementsAre(&skin, &malePants, &maleShirt, &shoes));
  EXPECT_TRUE(outfit->maleHair->activeSelf());
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::Default)));
  // "1,77,2" loses only its bad entry; the good ones on both sides of it are kept.
  EXPECT_THAT(Shown(outfit->balos), ElementsAre(1, 2));
  EXPECT_THAT(Shown(outfit->Faces), IsEmpty());
  // The order is checked too: AvatarType is reported after hair_type, although it was stored
  // before it above. SetInfo adds no warning of its own, since Load has already replaced the bad
  // values.
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("Stored shirt_type holds 99, which is no ShirtType; read as Default",
                          "Stored pant_type holds -3, which is no PantsType; read as Default",
                          "Stored hair_type holds 200, which is no HatType; read as Default",
                          "Stored AvatarType holds 7, which is no AvatarType; read as Male",
                          "equipped_balos: 77 is no BaloType; dropped", "equipped_faces: 300 is no FaceType; dropped"));
}

using PlayerOutFitWithoutManagerTest = OutfitTown;

TEST_F(PlayerOutFitWithoutManagerTest, TheAvatarKeepsItsOutfitAndAHatShowsUnstoredWithAWarning) {
  engine::GameObject* avatar = world().CreateObject("Avatar");
  auto* outfit = avatar->AddComponent<PlayerOutFit>();
  outfit->skinMesh = Body(*avatar);
  outfit->Hats = Pieces(*avatar, "Hat", kHatCount);
  outfit->SetInfo();
  outfit->ActiveHat(HatType::HairFire);
  // These are the materials Body put on. This outfit has no default materials assigned, so they
  // can only be here because SetInfo changed nothing.
  EXPECT_THAT(outfit->skinMesh->sharedMaterials(), ElementsAre(&skin, &malePants, &maleShirt, &shoes));
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::HairFire)));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("PlayerOutFit: no player profile; the avatar keeps what it wears",
                          "PlayerOutFit: no player profile; hat HairFire is shown but not stored"));
  EXPECT_EQ(store.FlushCount(), 0);
}

}  // namespace
