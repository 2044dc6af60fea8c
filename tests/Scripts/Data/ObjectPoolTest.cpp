/*
 * Checks the pool that hands out and takes back the town's characters, effects, notes, cars, pets
 * and pick-ups. Each test puts templates into the pool's public fields, takes copies, changes or
 * returns them, and looks at what the next take gives. Kinds that share the plain take and return
 * cycle run through one parameterised test; those with naming, scaling, random choice or type
 * lookup have their own. The captured log is part of the result, since a refused request returns
 * null and reports an error.
 */
#include "Scripts/Data/ObjectPool.h"

#include <functional>
#include <memory>
#include <string>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/BaloReference.h"
#include "Scripts/Car/Car.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Jobs/Dancer/BotDancer.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "Scripts/Jobs/Driver/BotCustomer.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/ProjectTile.h"
#include "core/Runtime/FastPool/FastPool.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/random/ScriptedRandom.h"
#include "jobs/cashier/BotCashier.h"
#include "support/EngineFixture.h"
#include "town/minievents/Snow.h"
#include "town/minievents/Trash.h"
#include "town/minievents/Water.h"
#include "town/pickups/GunRewardController.h"

namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using ZorvGame::Core::Runtime::Pool::FastPoolManager;

// An empty behaviour that plays the car's outline, where only its identity and enabled flag
// matter.
class Highlight : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Highlight, "Tests.Highlight")
};

// A town with its pool manager and a catalogue whose templates the tests add.
class ObjectPoolTest : public enginetest::EngineTest {
 protected:
  // The scripted source lets a test decide which template a random choice picks. The tick and pool
  // managers must be in the world before a test takes something from the pool.
  ObjectPoolTest() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<FastPoolManager>();
  }
  // The source was set through a static call, so it is cleared here and does not reach the next
  // test.
  ~ObjectPoolTest() override { engine::Random::SetSource(nullptr); }

  // Makes a template object holding one component and returns that component, the form in which
  // most pool fields store their templates.
  template <typename T>
  T* Template(const std::string& name) {
    return world().CreateTemplate(name)->AddComponent<T>();
  }

  // Compares by angle with a small tolerance, because rotations pick up rounding.
  static bool Turned(const engine::Component* c, Quaternion expected) {
    return Quaternion::Angle(c->transform()->rotation(), expected) < 0.01f;
  }
  // Null counts as inactive, so a failed take fails the expectation instead of crashing.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

  std::shared_ptr<engine::ScriptedRandom> random;
  ObjectPool pool;
  const Vector3 at{3, 0, -2};
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
};

// One template per kind: taken at the place asked for, returned inactive, and
// the same object comes back on the next take.
struct SingleKind {
  // Names both the template and the test instance, so it must be unique and hold only characters
  // that GoogleTest allows in a test name.
  const char* name;
  std::function<engine::Component*(engine::World&, ObjectPool&)> setUp;
  std::function<engine::Component*(ObjectPool&, Vector3, Quaternion)> take;
  std::function<void(ObjectPool&, engine::Component*)> give;
};

class SingleKindTest : public ObjectPoolTest, public ::testing::WithParamInterface<SingleKind> {};

// Field, Take and Give are pointers to members of ObjectPool, fixed at compile time; the lambdas
// hide the type T behind engine::Component so that all kinds fit one table. The cast back to T in
// the last lambda holds only for a component that the same kind's take returned.
template <typename T, auto Field, auto Take, auto Give>
SingleKind Kind(const char* name) {
  return {name,
          [name](engine::World& world, ObjectPool& p) -> engine::Component* {
            T* made = world.CreateTemplate(name)->template AddComponent<T>();
            p.*Field = made;
            return made;
          },
          [](ObjectPool& p, Vector3 v, Quaternion q) -> engine::Component* { return (p.*Take)(v, q); },
          [](ObjectPool& p, engine::Component* c) { (p.*Give)(static_cast<T*>(c)); }};
}

TEST_P(SingleKindTest, TakesReturnsAndReusesTheSameObject) {
  const SingleKind& kind = GetParam();
  kind.setUp(world(), pool);
  engine::Component* first = kind.take(pool, at, turned);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Active(first));
  EXPECT_EQ(first->transform()->position(), at);
  EXPECT_TRUE(Turned(first, turned));
  // A taken object stands at the root of the scene, not under a holder of the pool.
  EXPECT_EQ(first->transform()->parent(), nullptr);

  kind.give(pool, first);
  EXPECT_FALSE(Active(first));
  // Asks for a different place on purpose: the same object must come back wherever it is wanted.
  EXPECT_EQ(kind.take(pool, Vector3::Zero(), Quaternion::Identity()), first);
  EXPECT_TRUE(Active(first));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// Four kinds share ParticleSystem and four share NoteObject, so the compiler would accept a field
// paired with another kind's take or return. Check the three pointers by eye when adding a row.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SingleKindTest,
    ::testing::Values(
        Kind<BotCashier, &ObjectPool::botPrefab, &ObjectPool::InstantiateBot, &ObjectPool::DestroyBot>("Shopper"),
        Kind<BotCustomer, &ObjectPool::BotCustomer, &ObjectPool::InstantiateBotDriver, &ObjectPool::DestroyBotDriver>(
            "Customer"),
        Kind<BotDancer, &ObjectPool::botDancer, &ObjectPool::InstantiateBotDancer, &ObjectPool::DestroyBotDancer>(
            "Spectator"),
        Kind<Water, &ObjectPool::waterPrefab, &ObjectPool::InstantiateWater, &ObjectPool::DestroyWater>("Water"),
        Kind<Snow, &ObjectPool::snowPrefab, &ObjectPool::InstantiateSnow, &ObjectPool::DestroySnow>("Snow"),
        Kind<engine::ParticleSystem, &ObjectPool::EffectDestination, &ObjectPool::InstantiateEffectDestination,
             &ObjectPool::DestroyEffectDestination>("EffectDestination"),
        Kind<engine::ParticleSystem, &ObjectPool::EffectDestinationCashier, &ObjectPool::InstantiateDestinationCashier,
             &ObjectPool::DestroyDestinationCashier>("EffectDestinationCashier"),
        Kind<engine::ParticleSystem, &ObjectPool::Destination, &ObjectPool::InstantiateDestination,
             &ObjectPool::DestroyDestination>("Destination"),
        Kind<engine::ParticleSystem, &ObjectPool::EffectPickUp, &ObjectPool::InstantiateEffectPickUP,
             &ObjectPool::DestroyEffectPickUp>("EffectPickUp"),
        Kind<NoteObject, &ObjectPool::LeftArrow, &ObjectPool::InstantiateLeftArrow, &ObjectPool::DestroyLeft>(
            "LeftArrow"),
        Kind<NoteObject, &ObjectPool::RightArrow, &ObjectPool::InstantiateRightArrow, &ObjectPool::DestroyRight>(
            "RightArrow"),
        Kind<NoteObject, &ObjectPool::UpArrow, &ObjectPool::InstantiateUpArrow, &ObjectPool::DestroyUp>("UpArrow"),
        Kind<NoteObject, &ObjectPool::DownArrow, &ObjectPool::InstantiateDownArrow, &ObjectPool::DestroyDown>(
            "DownArrow")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolTest, EachLitterPileGoesBackToTheTemplateItCameFrom) {
  Trash* paper = Template<Trash>("Paper");
  Trash* cans = Template<Trash>("Cans");
  pool.trashs = {paper, cans};
  // The queued numbers are indexes into trashs: 0 picks the paper, then 1 picks the cans.
  random->QueueInts({0, 1});
  Trash* fromPaper = pool.InstantiateTrash(at, turned);
  Trash* fromCans = pool.InstantiateTrash(at, turned);
  ASSERT_TRUE(fromPaper && fromCans);
  // Each copy remembers its template, which is how a return finds the right pool without being
  // told the kind.
  EXPECT_EQ(fromPaper->prefabReference.Get(), paper);
  EXPECT_EQ(fromCans->prefabReference.Get(), cans);

  pool.DestroyTrash(fromCans);
  pool.DestroyTrash(fromPaper);
  // Now the cans are drawn first and the paper second. Had a pile gone back to the other
  // template's pool, the wrong object would turn up here.
  random->QueueInts({1, 0});
  EXPECT_EQ(pool.InstantiateTrash(at, turned), fromCans);
  EXPECT_EQ(pool.InstantiateTrash(at, turned), fromPaper);
}

TEST_F(ObjectPoolTest, AThiefWithoutItsTemplateIsLeftAlone) {
  pool.thiefPrefabs = {Template<Thief>("Thief")};
  Thief* thief = pool.InstantiateThief(at, turned);
  ASSERT_NE(thief, nullptr);
  // Without this reference the return cannot tell which pool the thief belongs to, so it must
  // leave him active and log nothing.
  thief->prefabReference = nullptr;
  pool.DestroyThief(thief);
  pool.DestroyThief(nullptr);
  EXPECT_TRUE(Active(thief));
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ObjectPoolTest, ACarIsNamedTypedAndOutlinedWhenTaken) {
  pool.Cars = {Template<Car>("Car1"), Template<Car>("Car2")};
  Car* prefab = pool.Cars[1].Get();
  // Set on the template, so a copy starts out joined unless the take clears the flag.
  prefab->isJoin = true;
  prefab->outline = prefab->gameObject()->AddComponent<Highlight>();
  // Off on the template, so an enabled outline on the car shows that the take switched it on.
  prefab->outline->SetEnabled(false);

  Car* car = pool.InstantiateCar(Cars::Car2, at, turned);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->carType, Cars::Car2);
  EXPECT_EQ(car->gameObject()->Name(), "Car_Car2");
  EXPECT_FALSE(car->isJoin);
  ASSERT_TRUE(car->outline);
  // The copy must point to its own outline; sharing the template's would switch on the wrong
  // object.
  EXPECT_NE(car->outline.Get(), prefab->outline.Get());
  EXPECT_TRUE(car->outline->enabled());

  pool.DestroyCar(Cars::Car2, car);
  EXPECT_FALSE(Active(car));
}

TEST_F(ObjectPoolTest, ACarTypeBeyondTheTemplatesIsAnError) {
  pool.Cars = {Template<Car>("Car1")};
  EXPECT_EQ(pool.InstantiateCar(Cars::Car3, at, turned), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid car type or prefab not set: Car3"));

  Car* car = pool.InstantiateCar(Cars::Car1, at, turned);
  // The car is real but the type has no template, so the return is refused and the car stays
  // active in town.
  pool.DestroyCar(Cars::Car14, car);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid car type for destroy: Car14"));
  EXPECT_TRUE(Active(car));
}

TEST_F(ObjectPoolTest, AnAccessoryIsPooledByItsTemplateObjectAndAStrayOneIsDestroyed) {
  BaloReference* prefab = Template<BaloReference>("Backpack");
  pool.baloForbot = {prefab};
  engine::GameObject* balo = pool.InstantiateBalo(at);
  ASSERT_NE(balo, nullptr);
  EXPECT_TRUE(balo->activeInHierarchy());
  EXPECT_TRUE(Turned(balo->transform(), Quaternion::Identity()));
  // The reference is to the template's game object, not to its component, and the pool is looked
  // up by that same object.
  EXPECT_EQ(balo->GetComponent<BaloReference>()->PrefabReference.Get(), prefab->gameObject());
  // One accessory is out and four copies still wait, so the pool is filled ahead of demand.
  EXPECT_EQ(FastPoolManager::GetPool(prefab->gameObject(), true)->Cached(), 4);

  pool.DestroyBalo(balo);
  EXPECT_FALSE(balo->activeInHierarchy());
  EXPECT_EQ(pool.InstantiateBalo(at), balo);

  // Held by a handle because the object is destroyed below; the handle then tests false, where a
  // raw pointer would dangle.
  engine::Handle<engine::GameObject> stray = world().CreateObject("Stray");
  pool.DestroyBalo(stray.Get());
  pool.DestroyBalo(nullptr);
  // The destruction is checked only after a frame has run.
  Frame();
  EXPECT_FALSE(stray);
}

TEST_F(ObjectPoolTest, APetComesBackWithNoTurn) {
  pool.pets = {Template<Pet>("NoPet"), Template<Pet>("Dragon")};
  Pet* pet = pool.InstantiatePet(PetType::CelestialDragon, at);
  ASSERT_NE(pet, nullptr);
  // The pet is resized and turned before it goes back, as if used in play; the turn must not
  // survive into the next take.
  pet->transform()->SetLocalScale({4, 4, 4});
  pet->transform()->SetRotation(turned);
  pool.DestroyPet(PetType::CelestialDragon, pet);

  EXPECT_EQ(pool.InstantiatePet(PetType::CelestialDragon, at), pet);
  EXPECT_TRUE(Turned(pet, Quaternion::Identity()));
}

TEST_F(ObjectPoolTest, APetTakesItsScaleFromThePetTableOrOne) {
  engine::MemorySettingsStore store;
  // The store is a local set through a static call, so it must be unset again before this test
  // returns.
  engine::SettingsStore::SetCurrent(&store);
  RawPetDataData table;
  RawPetData dragon;
  dragon.PetType = PetType::CelestialDragon;
  dragon.x = 2;
  dragon.y = 3;
  dragon.z = 4;
  table.rawPetDatas = {dragon};
  PetScaleData scales;
  scales.rawPetDataData = &table;
  {
    // The manager gets its scale table before the batch closes, and so before a pet is taken.
    engine::World::Batch batch(world());
    world().CreateObject("GameManager")->AddComponent<GameManager>()->PetScaleData = &scales;
  }
  pool.pets = {Template<Pet>("NoPet"), Template<Pet>("Dragon"), Template<Pet>("Crogi")};
  // The dragon has a row in the table and takes (2, 3, 4) from it; the other pet has none and
  // falls back to (1, 1, 1).
  EXPECT_EQ(pool.InstantiatePet(PetType::CelestialDragon, at)->transform()->localScale(), Vector3(2, 3, 4));
  EXPECT_EQ(pool.InstantiatePet(PetType::FlamingCrogi, at)->transform()->localScale(), Vector3::One());
  engine::SettingsStore::SetCurrent(nullptr);
}

TEST_F(ObjectPoolTest, WithoutAScaleMapAPetIsWarnedAndKeepsScaleOne) {
  pool.pets = {Template<Pet>("NoPet")};
  // The template's own scale differs from one, so the result shows that the take sets the scale
  // and does not inherit it. No GameManager exists here to supply a table.
  pool.pets[0]->transform()->SetLocalScale({5, 5, 5});
  EXPECT_EQ(pool.InstantiatePet(PetType::Default, at)->transform()->localScale(), Vector3::One());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No PetScaleData to scale the pet; it keeps (1, 1, 1)"));
}

TEST_F(ObjectPoolTest, AnAllyIsTypedWithoutARouteAndFacesNowhere) {
  // The order matters, because the type picks the template by position: Moving takes the first and
  // Stay the third.
  pool.allyPrefabs = {Template<Ally>("Walker"), Template<Ally>("Shooter"), Template<Ally>("Stander")};
  Ally* ally = pool.InstantiateAlly(AIType::Stay, at);
  ASSERT_NE(ally, nullptr);
  EXPECT_EQ(ally->GetAIType(), AIType::Stay);
  EXPECT_TRUE(Turned(ally, Quaternion::Identity()));
  pool.DestroyAlly(AIType::Stay, ally);
  EXPECT_FALSE(Active(ally));
}

// A script taps and probes one townsperson by its name, so no two out in town share one; an ally taken
// again is a new townsperson with a new number.
TEST_F(ObjectPoolTest, EachAllyTakenIsNamedAfterItsTemplateWithItsOwnNumber) {
  pool.allyPrefabs = {Template<Ally>("Walker"), Template<Ally>("Shooter"), Template<Ally>("Stander")};
  Ally* first = pool.InstantiateAlly(AIType::Stay, at);
  Ally* second = pool.InstantiateAlly(AIType::Stay, at);
  Ally* walker = pool.InstantiateAlly(AIType::Moving, at);
  ASSERT_TRUE(first && second && walker);
  EXPECT_EQ(first->gameObject()->Name(), "Stander_1");
  EXPECT_EQ(second->gameObject()->Name(), "Stander_2");
  // Numbers run separately for each template, so the walker starts at 1 after two standers.
  EXPECT_EQ(walker->gameObject()->Name(), "Walker_1");
  pool.DestroyAlly(AIType::Stay, first);
  ASSERT_EQ(pool.InstantiateAlly(AIType::Stay, at), first);
  // The object is reused but its number is not: the third take of a stander gives 3, even though
  // number 1 has just gone back.
  EXPECT_EQ(first->gameObject()->Name(), "Stander_3");
}

TEST_F(ObjectPoolTest, ANoteTakenAgainStartsClean) {
  NoteObject* prefab = Template<NoteObject>("UpArrow");
  prefab->noteBehaviour = prefab->gameObject()->AddComponent<NoteBehavior>();
  pool.UpArrow = prefab;
  NoteObject* note = pool.InstantiateUpArrow(at, turned);
  ASSERT_TRUE(note && note->noteBehaviour);
  // Leaves the marks of a played note on all three fields, so that a reset missing one of them
  // shows up.
  note->noteBehaviour->isProcessed = true;
  note->noteBehaviour->heldScore = 3;
  note->noteBehaviour->holdTimer = 1.5f;
  pool.DestroyUp(note);

  // Must be the same object; a fresh copy would pass the checks below without a reset.
  ASSERT_EQ(pool.InstantiateUpArrow(at, turned), note);
  EXPECT_FALSE(note->noteBehaviour->isProcessed);
  EXPECT_EQ(note->noteBehaviour->heldScore, 0);
  EXPECT_EQ(note->noteBehaviour->holdTimer, 0.0f);
}

TEST_F(ObjectPoolTest, PickUpsAndProjectilesAreDestroyedOnReturn) {
  pool.gunRewardControllers = {Template<GunRewardController>("GunPickUp")};
  // Projectiles have no field in the pool here: the caller passes the template with each shot.
  ProjectTile* bullet = Template<ProjectTile>("Bullet");
  // Handles let the test see that the objects are gone after the frame, not merely inactive.
  engine::Handle<GunRewardController> reward = pool.InstantiateGunReward(static_cast<GunType>(0), at);
  engine::Handle<ProjectTile> shot = pool.InstantiateProjectile(bullet, at, turned);
  ASSERT_TRUE(reward && shot);
  pool.DestroyGunReward(static_cast<GunType>(0), reward->gameObject());
  pool.DestroyProjectile(shot.Get());
  Frame();
  EXPECT_FALSE(reward);
  EXPECT_FALSE(shot);
  // Destroying one pick-up must leave its template usable for the next.
  EXPECT_NE(pool.InstantiateGunReward(static_cast<GunType>(0), at), nullptr);
}

// Every lookup by index or from a random list is guarded, as the car's is.
TEST_F(ObjectPoolTest, MissingTemplatesAreErrorsAndGiveNothing) {
  // Only the first pet type has a template; the lists for allies, guns, trash and faces stay
  // empty.
  pool.pets = {Template<Pet>("NoPet")};
  EXPECT_EQ(pool.InstantiatePet(PetType::WickedEmpyreanDragon, at), nullptr);
  EXPECT_EQ(pool.InstantiateAlly(AIType::Shooting, at), nullptr);
  EXPECT_EQ(pool.InstantiateGunReward(static_cast<GunType>(1), at), nullptr);
  EXPECT_EQ(pool.InstantiateTrash(at, turned), nullptr);
  EXPECT_EQ(pool.InstantiateFace(at), nullptr);
  // A valid pet is returned under a type beyond the list, which must be refused. Taking it logs a
  // warning about the missing scale table, but no error, so it adds nothing to the list below.
  pool.DestroyPet(PetType::FlamingCrogi, pool.InstantiatePet(PetType::Default, at));

  // The errors must come in the order of the calls above, one for each refusal.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"Invalid pet type or prefab not set: WickedEmpyreanDragon",
                                      "Invalid ally type or prefab not set: Shooting",
                                      "Invalid gun type or prefab not set: " + EnumName(static_cast<GunType>(1)),
                                      "No prefab set in trashs", "No prefab set in faceForBot",
                                      "Invalid pet type for destroy: FlamingCrogi"}));
}

TEST_F(ObjectPoolTest, ReturningNothingDoesNothing) {
  // Only this template is set. The car and pet lists are empty, so null has to be noticed before
  // the type is looked up; otherwise an invalid type error would break the silence expected below.
  pool.botPrefab = Template<BotCashier>("Shopper");
  pool.DestroyBot(nullptr);
  pool.DestroyTrash(nullptr);
  pool.DestroyCar(Cars::Car1, nullptr);
  pool.DestroyPet(PetType::Default, nullptr);
  pool.DestroyGunReward(static_cast<GunType>(0), nullptr);
  pool.DestroyProjectile(nullptr);
  EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
