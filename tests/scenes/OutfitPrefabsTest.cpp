/*
 * Checks how OutfitPrefabs dresses a player's avatar and a townsperson, from the pieces it builds
 * to the ones shown once SetInfo has run. The avatar tests dress a bare object, then compare the
 * outfit's references and child objects with the enums and the profile. The townsperson test
 * registers the pool catalogue first, dresses a template, clones it and looks at the clone. The
 * fixture wakes the game manager before a test body runs, because the tests reach the profile and
 * the pool through it.
 */
#include "scenes/OutfitPrefabs.h"

#include <gmock/gmock.h>

#include <string>

#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Player/PlayerOutFit.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "scenes/PoolPrefabs.h"
#include "tests/Scripts/Data/OutfitTown.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Objects = std::vector<engine::Handle<engine::GameObject>>;

class OutfitPrefabsTest : public OutfitTown {
 protected:
  OutfitPrefabsTest() : manager(WakeManager()) {}

  // Every value of E has its hidden, visible piece named prefix + value name at
  // its index, but Default when it shows nothing.
  template <typename E>
  static void ExpectInEnumOrder(const Objects& pieces, const std::string& prefix, bool defaultShowsNothing) {
    // The sizes must agree before the loop, which uses each enum number as an index. A failed
    // ASSERT returns from this helper alone, so the calling test goes on to its next check.
    ASSERT_EQ(pieces.size(), EnumTraits<E>::Count());
    for (const auto& entry : EnumTraits<E>::Entries()) {
      const engine::GameObject* piece = pieces[static_cast<std::size_t>(EnumTraits<E>::ToNumber(entry.value))].Get();
      // Number 0 stands for Default here. With defaultShowsNothing its slot must hold null, and
      // the loop moves on before the checks that need a piece.
      if (defaultShowsNothing && EnumTraits<E>::ToNumber(entry.value) == 0) {
        EXPECT_EQ(piece, nullptr);
        continue;
      }
      ASSERT_NE(piece, nullptr) << entry.name;
      EXPECT_EQ(piece->Name(), prefix + std::string(entry.name));
      EXPECT_FALSE(piece->activeSelf()) << piece->Name();
      const auto* shape = piece->GetComponent<engine::MeshRenderer>();
      EXPECT_TRUE(shape && shape->mesh() && shape->mesh()->vertexCount() > 0) << piece->Name();
    }
  }

  // The body's parts together, in the body's own space.
  static engine::Bounds Extent(const engine::SkinnedMeshRenderer& body) {
    // The box starts at the first vertex with no size. Starting at the origin would pull y = 0
    // into the extent, and a body floating from 0.3 to 2.0 would still appear to stand at 0. The
    // body needs at least one part, and its first part a vertex.
    engine::Bounds all(body.partMeshes().front()->vertices.front(), {});
    for (const auto& part : body.partMeshes())
      for (const engine::Vector3& vertex : part->vertices) all.Encapsulate(vertex);
    return all;
  }

  GameManager* manager;
};

TEST_F(OutfitPrefabsTest, TheAvatarIsABodyOfFourPartsWithEveryPieceInEnumOrder) {
  engine::GameObject* avatar = world().CreateObject("Avatar");
  PlayerOutFit* outfit = OutfitPrefabs::DressAvatar(engine.resources(), *avatar);

  ASSERT_NE(outfit, nullptr);
  const engine::SkinnedMeshRenderer* body = outfit->skinMesh.Get();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gameObject()->Name(), "Body");
  ASSERT_EQ(body->partMeshes().size(), 4u);
  const std::vector<engine::Material*> slots = body->sharedMaterials();
  ASSERT_EQ(slots.size(), 4u);
  // Slot 1 holds the pants and slot 2 the shirt, and a freshly dressed avatar has the male
  // defaults in both.
  EXPECT_EQ(slots[1], outfit->maleDefaultPantsMaterial.Get());
  EXPECT_EQ(slots[2], outfit->maleDefaultShirtMaterial.Get());
  EXPECT_TRUE(outfit->femaleDefaultShirtMaterial && outfit->femaleDefaultPantsMaterial);
  const engine::Bounds extent = Extent(*body);
  EXPECT_NEAR(extent.Min().y, 0.0f, 0.01f) << "the pivot is at the feet";
  EXPECT_NEAR(extent.Max().y, 1.7f, 0.02f);
  EXPECT_EQ(outfit->maleHair->Name(), "Hair_Male");
  EXPECT_TRUE(outfit->maleHair->activeSelf());
  EXPECT_EQ(outfit->femaleHair->Name(), "Hair_Female");
  EXPECT_FALSE(outfit->femaleHair->activeSelf());
  // Hats have a real piece for number 0 too, while balos and faces keep a null slot there so that
  // the indices still match the enum.
  ExpectInEnumOrder<HatType>(outfit->Hats, "Hat_", false);
  ExpectInEnumOrder<BaloType>(outfit->balos, "Balo_", true);
  ExpectInEnumOrder<FaceType>(outfit->Faces, "Face_", true);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

TEST_F(OutfitPrefabsTest, TheDressedAvatarWearsTheProfile) {
  engine::GameObject* avatar = world().CreateObject("Avatar");
  PlayerOutFit* outfit = OutfitPrefabs::DressAvatar(engine.resources(), *avatar);
  PlayerProfile& profile = *manager->PlayerProfile;
  // A female avatar with the Default shirt and GirlDefault pants shows that each material follows
  // its own clothing type: slot 2 gets the male default shirt although the avatar is female.
  profile.AvatarType = AvatarType::Female;
  profile.ShirtType = ShirtType::Default;
  profile.PantsType = PantsType::GirlDefault;
  profile.HatType = HatType::HairPonytailPurple;
  profile.EquippedBalos = {BaloType::Unicorn, BaloType::MoneyBag};
  profile.EquippedFaces = {FaceType::RedStar};

  // SetInfo applies the profile, so the choices above have to be in place before it.
  outfit->SetInfo();

  EXPECT_EQ(outfit->skinMesh->sharedMaterials()[1], outfit->femaleDefaultPantsMaterial.Get());
  EXPECT_EQ(outfit->skinMesh->sharedMaterials()[2], outfit->maleDefaultShirtMaterial.Get());
  EXPECT_TRUE(avatar->transform()->Find("Hair_Female")->gameObject()->activeSelf());
  for (const char* worn : {"Hat_HairPonytailPurple", "Balo_Unicorn", "Balo_MoneyBag", "Face_RedStar"})
    EXPECT_TRUE(avatar->transform()->Find(worn)->gameObject()->activeSelf()) << worn;
  EXPECT_FALSE(avatar->transform()->Find("Hat_HairSmoke")->gameObject()->activeSelf());
}

// A townsperson template as a pool clones it, wearing the catalogue's accessories.
TEST_F(OutfitPrefabsTest, ATownspersonTemplateClonedWearsThePooledAccessoriesAtItsPoints) {
  world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
  world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
  PoolPrefabs::Register(engine.resources());
  ObjectPool* catalogue = engine.resources().Load<ObjectPool>(PoolPrefabs::kCatalogueName);
  manager->Pool = catalogue;
  ASSERT_EQ(catalogue->baloForbot.size(), 3u);
  ASSERT_EQ(catalogue->faceForBot.size(), 3u);
  for (const auto& templates : {catalogue->baloForbot[2]->gameObject(), catalogue->faceForBot[0]->gameObject()})
    EXPECT_NE(templates->GetComponent<engine::MeshRenderer>(), nullptr) << templates->Name();
  engine::GameObject* npcTemplate = engine.resources().CreateTemplate("Townsperson");
  AllyOutFIt* outfitTemplate = OutfitPrefabs::DressTownsperson(engine.resources(), *npcTemplate);
  ASSERT_EQ(outfitTemplate->Hats.size(), EnumTraits<HatType>::Count());

  engine::GameObject* npc = world().Instantiate(*npcTemplate, {2, 0, 2}, engine::Quaternion::Identity());
  auto* outfit = npc->GetComponent<AllyOutFIt>();
  outfit->SetInfo();

  // The clone's skinMesh has to refer to the body under npc. If the copy still pointed at the
  // template, dressing one townsperson would change the template's body.
  EXPECT_EQ(outfit->skinMesh->gameObject()->transform()->parent(), npc->transform());
  EXPECT_EQ(Shown(outfit->Hats).size(), 1u);
  ASSERT_TRUE(outfit->spawnedBalo && outfit->spawnedFace);
  EXPECT_EQ(outfit->spawnedBalo->transform()->parent(), npc->transform()->Find("BaloParent"));
  EXPECT_EQ(outfit->spawnedFace->transform()->parent(), npc->transform()->Find("FaceParent"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

}  // namespace
