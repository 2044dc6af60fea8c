/*
 * Checks how a townsperson is dressed: materials on its body, one hat shown, and a backpack and
 * face accessory taken from pools and hung on attachment points. The fixture replaces the global
 * random source with a scripted one, so a test queues an outfit, calls SetInfo and compares what
 * is worn with what was drawn. SetInfo draws once for a townsperson and later calls keep the
 * result. The accessories belong to pools, so the tests also follow what becomes of them when the
 * body or the outfit component goes away.
 */
#include "Scripts/AIBot/AllyOutFIt.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "Scripts/AIBot/BaloReference.h"
#include "Scripts/AIBot/FaceReference.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/Scripts/Data/OutfitTown.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kHatCount = 9;

// A townsperson standing turned away from the origin, with a four-slot body,
// every hat but HairPink, its attachment points, and a catalogue of two
// backpacks and one face to wear.
class AllyOutFItTest : public OutfitTown {
 protected:
  AllyOutFItTest() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    pool.baloForbot = {Accessory<BaloReference>("Pack"), Accessory<BaloReference>("Wings")};
    pool.faceForBot = {Accessory<FaceReference>("Glasses")};
    WakeManager();
    npc = world().CreateObject("Npc");
    // Away from the origin and turned, so that an accessory left with a world position or rotation
    // of its own would show up as a local offset from its attachment point.
    npc->transform()->SetPosition({4, 0, -3});
    npc->transform()->SetRotation(Quaternion::Euler(0, 120, 0));
    outfit = Dress(*npc);
  }
  // The random source is global and outlasts the fixture. Without this reset, later tests would go
  // on drawing from this script.
  ~AllyOutFItTest() override { engine::Random::SetSource(nullptr); }

  template <typename Reference>
  Reference* Accessory(const std::string& name) {
    // A template, not an object in the scene. Worn accessories are copies whose PrefabReference
    // points back to it, which is how a test tells which one was drawn.
    return world().CreateTemplate(name)->AddComponent<Reference>();
  }

  AllyOutFIt* Dress(engine::GameObject& body) {
    auto* dressed = body.AddComponent<AllyOutFIt>();
    dressed->skinMesh = Body(body);
    dressed->maleDefaultShirtMaterial = &maleShirt;
    dressed->maleDefaultPantsMaterial = &malePants;
    dressed->femaleDefaultShirtMaterial = &femaleShirt;
    dressed->femaleDefaultPantsMaterial = &femalePants;
    // The list leaves out HairPink, so there is one hat type with no object to show.
    dressed->Hats = Pieces(body, "Hat", kHatCount, {static_cast<int>(HatType::HairPink)});
    dressed->baloParent = world().CreateObject("Back", body.transform())->transform();
    dressed->baloParent->SetLocalPosition({0, 1.2f, -0.2f});
    dressed->faceParent = world().CreateObject("Eyes", body.transform())->transform();
    dressed->faceParent->SetLocalPosition({0, 1.6f, 0.1f});
    return dressed;
  }

  // The draws of one set-up: shirt, pants, body and hat, then which backpack and face.
  void QueueOutfit(ShirtType shirt, PantsType pants, AvatarType avatar, HatType hat, int balo = 0) {
    // The script hands out values by position, so this order has to match the order in which
    // SetInfo draws. The last value is the face, always 0 since the catalogue holds one.
    random->QueueInts(
        {static_cast<int>(shirt), static_cast<int>(pants), static_cast<int>(avatar), static_cast<int>(hat), balo, 0});
  }

  static void ExpectWornAt(const engine::GameObject* accessory, const engine::Transform* point) {
    // A failed ASSERT leaves just this helper, which is enough to keep the lines below from using
    // a null pointer.
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->transform()->parent(), point);
    EXPECT_TRUE(accessory->activeInHierarchy());
    EXPECT_EQ(accessory->transform()->localPosition(), Vector3::Zero());
    // Compared as an angle with a tolerance, since composing rotations leaves small rounding
    // errors.
    EXPECT_LT(Quaternion::Angle(accessory->transform()->localRotation(), Quaternion::Identity()), 0.01f);
  }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::GameObject* npc = nullptr;
  AllyOutFIt* outfit = nullptr;
};

TEST_F(AllyOutFItTest, SetUpWearsTheDrawnOutfitAndAttachesAPooledBackpackAndFace) {
  QueueOutfit(ShirtType::BlueFlyShirt, PantsType::JeanScratch, AvatarType::Female, HatType::HairFire, 1);
  outfit->SetInfo();

  // Slot order is skin, pants, shirt, shoes. Dressing changes the middle two and leaves the outer
  // ones as they were.
  EXPECT_THAT(outfit->skinMesh->sharedMaterials(), ElementsAre(&skin, &jeanPants, &blueFlyShirt, &shoes));
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::HairFire)));
  ExpectWornAt(outfit->spawnedBalo.Get(), outfit->baloParent.Get());
  ExpectWornAt(outfit->spawnedFace.Get(), outfit->faceParent.Get());
  // The draw for the backpack was 1, so it has to be the second template, Wings. A default of
  // index 0 would not pass.
  EXPECT_EQ(outfit->spawnedBalo->GetComponent<BaloReference>()->PrefabReference, pool.baloForbot[1]->gameObject());
  EXPECT_EQ(outfit->spawnedFace->GetComponent<FaceReference>()->PrefabReference, pool.faceForBot[0]->gameObject());
  // All six queued values were used, so no piece was skipped.
  EXPECT_TRUE(random->Drained()) << "one draw per piece";
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

struct BodyCase {
  const char* name;
  ShirtType shirt;
  PantsType pants;
  AvatarType avatar;
  engine::Material* expectedShirt;
  engine::Material* expectedPants;
};

TEST_F(AllyOutFItTest, DefaultIsTheDrawnBodysOwnAndGirlDefaultIsACollectionEntry) {
  // Default follows the drawn body, and a type without a collection entry falls back to the same
  // materials. GirlDefault has an entry, so it is worn as it is, even on a male body.
  const std::vector<BodyCase> cases{
      {"DefaultOnAFemaleBody", ShirtType::Default, PantsType::Default, AvatarType::Female, &femaleShirt, &femalePants},
      {"DefaultOnAMaleBody", ShirtType::Default, PantsType::Default, AvatarType::Male, &maleShirt, &malePants},
      {"GirlDefaultFromTheCollection", ShirtType::GirlDefault, PantsType::GirlDefault, AvatarType::Male, &girlShirt,
       &girlPants},
      {"NoEntryOnAFemaleBody", ShirtType::ThiefGirlShirt1, PantsType::ThiefGirlPant1, AvatarType::Female, &femaleShirt,
       &femalePants},
      {"NoEntryOnAMaleBody", ShirtType::ThiefShirt2, PantsType::ThiefPant2, AvatarType::Male, &maleShirt, &malePants},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same outfit is changed again and again, so each case also has to replace what the one
    // before put on.
    outfit->ChangeBody(c.shirt, c.pants, c.avatar);
    EXPECT_THAT(outfit->skinMesh->sharedMaterials(), ElementsAre(&skin, c.expectedPants, c.expectedShirt, &shoes));
  }
}

TEST_F(AllyOutFItTest, AHatWithoutItsObjectShowsNoneAndNothingIsStored) {
  // A hat is shown first, so that the next call has something to hide. Choosing a type without an
  // object must not leave the old hat on.
  outfit->ActiveHat(HatType::HairFire);
  outfit->ActiveHat(HatType::HairPink);
  EXPECT_THAT(Shown(outfit->Hats), IsEmpty());
  EXPECT_EQ(store.FlushCount(), 0);
}

// A pool deactivates a townsperson on return and activates it on the next take.
TEST_F(AllyOutFItTest, ATownspersonSetUpAgainKeepsItsOutfitAndAccessories) {
  QueueOutfit(ShirtType::BlueFlyShirt, PantsType::JeanScratch, AvatarType::Male, HatType::HairSmoke);
  outfit->SetInfo();
  const std::vector<engine::Material*> worn = outfit->skinMesh->sharedMaterials();
  engine::GameObject* balo = outfit->spawnedBalo.Get();
  engine::GameObject* face = outfit->spawnedFace.Get();
  npc->SetActive(false);
  Frame();
  npc->SetActive(true);
  // Apart from the face, each piece differs from the first outfit, so drawing again would be
  // visible in the checks below.
  QueueOutfit(ShirtType::Default, PantsType::Default, AvatarType::Female, HatType::HairFire, 1);

  outfit->SetInfo();

  EXPECT_EQ(outfit->skinMesh->sharedMaterials(), worn);
  EXPECT_THAT(Shown(outfit->Hats), ElementsAre(static_cast<int>(HatType::HairSmoke)));
  EXPECT_EQ(outfit->spawnedBalo.Get(), balo);
  EXPECT_EQ(outfit->spawnedFace.Get(), face);
  ExpectWornAt(balo, outfit->baloParent.Get());
  EXPECT_FALSE(random->Drained()) << "nothing drawn the second time";
}

TEST_F(AllyOutFItTest, DestroyingATownspersonTakesItsAccessoriesWithoutAWarning) {
  QueueOutfit(ShirtType::Default, PantsType::Default, AvatarType::Male, HatType::Default);
  outfit->SetInfo();
  // The accessories hang under the body and are destroyed with it, so the pool loses them without
  // their being returned.
  world().Destroy(npc);
  Frame();
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
  // Taking a backpack draws which one, so the direct call to the pool needs a value too.
  random->QueueInts({0});
  EXPECT_NE(pool.InstantiateBalo(Vector3::Zero()), nullptr) << "the pool makes a new one in place of the lost";
}

TEST_F(AllyOutFItTest, DestroyingTheOutfitAloneGivesTheAccessoriesBackToTheirPools) {
  QueueOutfit(ShirtType::Default, PantsType::Default, AvatarType::Male, HatType::Default);
  outfit->SetInfo();
  engine::GameObject* balo = outfit->spawnedBalo.Get();
  // Destroys the component while the body stays, so the accessories would remain on it if the
  // component did not return them as it goes.
  world().Destroy(outfit);
  Frame();
  EXPECT_FALSE(balo->activeSelf());
  random->QueueInts({0});
  EXPECT_EQ(pool.InstantiateBalo(Vector3::Zero()), balo) << "the returned backpack is taken again";
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

using AllyOutFItMissingTest = AllyOutFItTest;

TEST_F(AllyOutFItMissingTest, WithoutAPoolOrAttachmentPointsNoAccessoryIsWornAndEachIsSaidOnce) {
  engine::GameObject* lost = world().CreateObject("Lost");
  // Cleared before Lost is dressed, so its component has had no pool since it was made. Its
  // attachment points are in place, which leaves the pool as the one thing it lacks.
  GameManager::Instance()->Pool = nullptr;
  AllyOutFIt* unpooled = Dress(*lost);
  outfit->baloParent = nullptr;
  outfit->faceParent = nullptr;
  QueueOutfit(ShirtType::Default, PantsType::Default, AvatarType::Male, HatType::Default);
  QueueOutfit(ShirtType::Default, PantsType::Default, AvatarType::Male, HatType::Default);

  unpooled->SetInfo();
  outfit->SetInfo();
  // A second set-up of the same townsperson must not repeat the two warnings, and the exact list
  // below would show it if it did.
  unpooled->SetInfo();

  EXPECT_FALSE(unpooled->spawnedBalo);
  EXPECT_FALSE(outfit->spawnedFace);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("AllyOutFIt Lost: no ObjectPool; no backpack worn",
                          "AllyOutFIt Lost: no ObjectPool; no face accessory worn",
                          "AllyOutFIt Npc: no attachment point for the backpack; none worn",
                          "AllyOutFIt Npc: no attachment point for the face accessory; none worn"));
}

}  // namespace
