#include <gtest/gtest.h>

#include <type_traits>

#include "Scripts/Event/AddCupEvent.h"
#include "Scripts/Event/BuildHomeEvent.h"
#include "Scripts/Event/ChangeWeatherEvent.h"
#include "Scripts/Event/CoinCheckBuildHouseEvent.h"
#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "Scripts/Event/CupChangeEvent.h"
#include "Scripts/Event/DanceHitEvent.h"
#include "Scripts/Event/DanceJobEndedEvent.h"
#include "Scripts/Event/DanceJobStartedEvent.h"
#include "Scripts/Event/EquipBaloEvent.h"
#include "Scripts/Event/EquipFaceEvent.h"
#include "Scripts/Event/EquipHatEvent.h"
#include "Scripts/Event/EquipPantEvent.h"
#include "Scripts/Event/EquipShirtEvent.h"
#include "Scripts/Event/GemEvent.h"
#include "Scripts/Event/GoldEvent.h"
#include "Scripts/Event/GunStateChanged.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/OnPlayerEnteredTrigger.h"
#include "Scripts/Event/OpenHouseVideoEvent.h"
#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/Event/SelectAnimtionEvent.h"
#include "Scripts/Event/SelectAvatarEvent.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/Event/SelectFaceEvent.h"
#include "Scripts/Event/SelectFlag.h"
#include "Scripts/Event/SelectGunEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/Event/SelectPantEvent.h"
#include "Scripts/Event/SelectPetEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "Scripts/Event/SelectTapInventoryEvent.h"
#include "Scripts/Event/SelectTapShopEvent.h"
#include "Scripts/Event/SelectZodiac.h"
#include "Scripts/Event/ShootingStateEvent.h"
#include "Scripts/Event/TabSelectProfile.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::GameEvent;

// Listeners are keyed by the exact class, so the two animation events must stay two classes.
static_assert(!std::is_same_v<SelectAnimationEvent, SelectAnimtionEvent>);

// All 38 travel on the bus.
static_assert(std::is_base_of_v<GameEvent, AddCupEvent>);
static_assert(std::is_base_of_v<GameEvent, BuildHomeEvent>);
static_assert(std::is_base_of_v<GameEvent, ChangeWeatherEvent>);
static_assert(std::is_base_of_v<GameEvent, CoinCheckBuildHouseEvent>);
static_assert(std::is_base_of_v<GameEvent, ConfirmAvatarEvent>);
static_assert(std::is_base_of_v<GameEvent, CupChangeEvent>);
static_assert(std::is_base_of_v<GameEvent, DanceHitEvent>);
static_assert(std::is_base_of_v<GameEvent, DanceJobEndedEvent>);
static_assert(std::is_base_of_v<GameEvent, DanceJobStartedEvent>);
static_assert(std::is_base_of_v<GameEvent, EquipBaloEvent>);
static_assert(std::is_base_of_v<GameEvent, EquipFaceEvent>);
static_assert(std::is_base_of_v<GameEvent, EquipHatEvent>);
static_assert(std::is_base_of_v<GameEvent, EquipPantEvent>);
static_assert(std::is_base_of_v<GameEvent, EquipShirtEvent>);
static_assert(std::is_base_of_v<GameEvent, GemEvent>);
static_assert(std::is_base_of_v<GameEvent, GoldEvent>);
static_assert(std::is_base_of_v<GameEvent, GunStateChanged>);
static_assert(std::is_base_of_v<GameEvent, JobCompletionEvent>);
static_assert(std::is_base_of_v<GameEvent, JobEvent>);
static_assert(std::is_base_of_v<GameEvent, OnPlayerEnteredTrigger>);
static_assert(std::is_base_of_v<GameEvent, OpenHouseVideoEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectAnimationEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectAnimtionEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectAvatarEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectBaloEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectCarEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectFaceEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectFlag>);
static_assert(std::is_base_of_v<GameEvent, SelectGunEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectHatEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectPantEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectPetEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectShirtEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectTapInventoryEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectTapShopEvent>);
static_assert(std::is_base_of_v<GameEvent, SelectZodiac>);
static_assert(std::is_base_of_v<GameEvent, ShootingStateEvent>);
static_assert(std::is_base_of_v<GameEvent, TabSelectProfile>);

TEST(GameEvents, ConstructorsTakeThePayloadInOrder) {
  const JobCompletionEvent completion(JobType::Driver, 120, 35);
  EXPECT_EQ(completion.jobType, JobType::Driver);
  EXPECT_EQ(completion.salary, 120);
  EXPECT_EQ(completion.experience, 35);

  const BuildHomeEvent build(HouseType::House2, RoomType::Floor_2_Base, 3);
  EXPECT_EQ(build.hType, HouseType::House2);
  EXPECT_EQ(build.roomType, RoomType::Floor_2_Base);
  EXPECT_EQ(build.id, 3);

  const GunStateChanged ammo(7, 30);
  EXPECT_EQ(ammo.CurrentAmmo, 7);
  EXPECT_EQ(ammo.MaxAmmo, 30);

  EXPECT_EQ(GoldEvent(-5).Gold, -5);
  EXPECT_EQ(DanceHitEvent(DanceHitType::Perfect).hitType, DanceHitType::Perfect);
}

TEST(GameEvents, EventsBuiltEmptyStartAtTheFirstValue) {
  SelectPantEvent pants;
  EXPECT_EQ(pants.PantType, PantsType::Default);
  pants.PantType = PantsType::SkirtRed;
  EXPECT_EQ(pants.PantType, PantsType::SkirtRed);
  EXPECT_EQ(SelectAnimationEvent().AnimationType, AnimationType::Run);
}

}  // namespace
