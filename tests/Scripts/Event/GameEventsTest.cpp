/*
 * Pins down the contract of the game's event classes: they derive from the bus's base class, their
 * constructors store arguments in the stated order, and each writes a fixed trace record.
 * Inheritance is checked while compiling, so a broken base stops the build before a test can run.
 * The trace test pairs the exact expected JSON text with the text the event produces, then
 * compares the pairs in a loop. A renamed class, field or enumerator therefore shows up here as a
 * changed record.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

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
#include "core/ui/UIBackgroundHideEvent.h"
#include "core/ui/UIBackgroundShowEvent.h"
#include "services/ads/AdsRevPaidEvent.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::GameEvent;

// Listeners are keyed by the exact class, so the two animation events must stay two classes.
static_assert(!std::is_same_v<SelectAnimationEvent, SelectAnimtionEvent>);

// All 38 travel on the bus.
static_assert(std::is_base_of_v<GameEvent, AddCupEvent>);
// is_base_of also holds for private inheritance, so these lines prove derivation but not that a
// reference to the event converts to GameEvent.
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
// Both spellings are listed on purpose: they are separate classes, and each needs the base in its
// own right.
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
  // Salary and experience are both plain numbers, so swapping them would still compile. The
  // different values 120 and 35 are what would reveal it.
  const JobCompletionEvent completion(JobType::Driver, 120, 35);
  EXPECT_EQ(completion.jobType, JobType::Driver);
  EXPECT_EQ(completion.salary, 120);
  EXPECT_EQ(completion.experience, 35);

  const BuildHomeEvent build(HouseType::House2, RoomType::Floor_2_Base, 3);
  EXPECT_EQ(build.hType, HouseType::House2);
  EXPECT_EQ(build.roomType, RoomType::Floor_2_Base);
  EXPECT_EQ(build.id, 3);

  // The current count comes first and the maximum second; again the compiler could not tell a
  // swap.
  const GunStateChanged ammo(7, 30);
  EXPECT_EQ(ammo.CurrentAmmo, 7);
  EXPECT_EQ(ammo.MaxAmmo, 30);

  // The sign survives: the event carries a negative amount as given, without clamping it to zero.
  EXPECT_EQ(GoldEvent(-5).Gold, -5);
  EXPECT_EQ(DanceHitEvent(DanceHitType::Perfect).hitType, DanceHitType::Perfect);
}

TEST(GameEvents, EventsBuiltEmptyStartAtTheFirstValue) {
  // The field is called PantType although its enum is PantsType. It has a defined value even when
  // the sender sets nothing.
  SelectPantEvent pants;
  EXPECT_EQ(pants.PantType, PantsType::Default);
  // The payload is a public field that can be changed after construction, which is how the events
  // without a payload argument are filled in further down.
  pants.PantType = PantsType::SkirtRed;
  EXPECT_EQ(pants.PantType, PantsType::SkirtRed);
  EXPECT_EQ(SelectAnimationEvent().AnimationType, AnimationType::Run);
}

// The trace record an event writes, beside the one it should write.
struct Written {
  // Both are owned strings, so a pair stays valid after the temporary event it was made from is
  // gone.
  std::string expected;
  std::string actual;
};

// E is deduced as the concrete event class, so its own TraceFields is called without going through
// the base. The const reference accepts temporaries, which live until the call has returned.
template <typename E>
Written Case(const char* expected, const E& event) {
  // Dumping to text makes the order of the fields part of the comparison, along with spacing and
  // number format; comparing parsed objects could let a reordering pass.
  return {expected, event.TraceFields().dump()};
}

TEST(GameEvents, EachWritesItsClassNameThenItsFieldsInOrderWithEnumsByName) {
  // The list holds one case for most events and two for AdsRevPaidEvent, with and without ad info.
  // Adding a case also means raising the expected count below the list.
  const std::vector<Written> cases = {
      Case(R"({"name":"AddCupEvent"})", AddCupEvent{}),
      Case(R"({"name":"BuildHomeEvent","hType":"House2","roomType":"Floor_1_Kitchen","id":7})",
           BuildHomeEvent(::HouseType::House2, ::RoomType::Floor_1_Kitchen, 7)),
      Case(R"({"name":"ChangeWeatherEvent","type":"Rain"})", ChangeWeatherEvent(::WeatherType::Rain)),
      Case(R"({"name":"CoinCheckBuildHouseEvent"})", CoinCheckBuildHouseEvent{}),
      Case(R"({"name":"ConfirmAvatarEvent","AvatarType":"Female"})",
           [] {
             // The event is built without arguments and then filled. A lambda called on the spot
             // keeps these steps inside one expression, as the initializer list requires.
             ConfirmAvatarEvent e;
             // Left of the assignment is the event's field; the leading :: on the right picks the
             // global enum of the same name.
             e.AvatarType = ::AvatarType::Female;
             return e;
           }()),
      Case(R"({"name":"CupChangeEvent","Cup":7})", CupChangeEvent(7)),
      Case(R"({"name":"DanceHitEvent","hitType":"Bad"})", DanceHitEvent(::DanceHitType::Bad)),
      Case(R"({"name":"DanceJobEndedEvent"})", DanceJobEndedEvent{}),
      Case(R"({"name":"DanceJobStartedEvent"})", DanceJobStartedEvent{}),
      Case(R"({"name":"EquipBaloEvent","BaloType":"Baby"})",
           [] {
             EquipBaloEvent e;
             e.BaloType = ::BaloType::Baby;
             return e;
           }()),
      Case(R"({"name":"EquipFaceEvent","FaceType":"BulgingEyes"})",
           [] {
             EquipFaceEvent e;
             e.FaceType = ::FaceType::BulgingEyes;
             return e;
           }()),
      Case(R"({"name":"EquipHatEvent","HatType":"HairBlackWhite"})",
           [] {
             EquipHatEvent e;
             e.HatType = ::HatType::HairBlackWhite;
             return e;
           }()),
      Case(R"({"name":"EquipPantEvent","PantsType":"JeanScratch"})",
           [] {
             EquipPantEvent e;
             // The trace key follows the field, which is PantsType in this event but PantType in
             // SelectPantEvent. Readers of the trace must expect both spellings.
             e.PantsType = ::PantsType::JeanScratch;
             return e;
           }()),
      Case(R"({"name":"EquipShirtEvent","ShirtType":"BlueFlyShirt"})",
           [] {
             EquipShirtEvent e;
             e.ShirtType = ::ShirtType::BlueFlyShirt;
             return e;
           }()),
      Case(R"({"name":"GemEvent","Gem":7})", GemEvent(7)),
      Case(R"({"name":"GoldEvent","Gold":7})", GoldEvent(7)),
      Case(R"({"name":"GunStateChanged","CurrentAmmo":7,"MaxAmmo":8})", GunStateChanged(7, 8)),
      Case(R"({"name":"JobCompletionEvent","jobType":"Police","salary":7,"experience":8})",
           JobCompletionEvent(::JobType::Police, 7, 8)),
      Case(R"({"name":"JobEvent","type":"Police"})", JobEvent(::JobType::Police)),
      Case(R"({"name":"OnPlayerEnteredTrigger","MissionTriggerType":"Destination"})",
           [] {
             // The class has no Event suffix and the record has none either: the name is written
             // exactly as the class is spelled.
             OnPlayerEnteredTrigger e;
             e.MissionTriggerType = ::MissionTriggerType::Destination;
             return e;
           }()),
      Case(R"({"name":"OpenHouseVideoEvent"})", OpenHouseVideoEvent{}),
      Case(R"({"name":"SelectAnimationEvent","AnimationType":"Sneak"})",
           [] {
             SelectAnimationEvent e;
             e.AnimationType = ::AnimationType::Sneak;
             return e;
           }()),
      Case(R"({"name":"SelectAnimtionEvent","AnimationType":"Sneak"})",
           [] {
             SelectAnimtionEvent e;
             // The payload equals that of SelectAnimationEvent, so the name is the one thing that
             // separates the two records.
             e.AnimationType = ::AnimationType::Sneak;
             return e;
           }()),
      Case(R"({"name":"SelectAvatarEvent","AvatarType":"Female"})",
           [] {
             SelectAvatarEvent e;
             e.AvatarType = ::AvatarType::Female;
             return e;
           }()),
      Case(R"({"name":"SelectBaloEvent","BaloType":"Baby"})",
           [] {
             SelectBaloEvent e;
             e.BaloType = ::BaloType::Baby;
             return e;
           }()),
      Case(R"({"name":"SelectCarEvent","carType":"Car2"})",
           [] {
             SelectCarEvent e;
             // The key is the field name carType, not the enum name Cars, and the value is the
             // enumerator's name.
             e.carType = ::Cars::Car2;
             return e;
           }()),
      Case(R"({"name":"SelectFaceEvent","FaceType":"BulgingEyes"})",
           [] {
             SelectFaceEvent e;
             e.FaceType = ::FaceType::BulgingEyes;
             return e;
           }()),
      Case(R"({"name":"SelectFlag","type":"United_Arab_Emirates"})", SelectFlag(::FlagType::United_Arab_Emirates)),
      Case(R"({"name":"SelectGunEvent","GunType":"Gun2"})",
           [] {
             SelectGunEvent e;
             e.GunType = ::GunType::Gun2;
             return e;
           }()),
      Case(R"({"name":"SelectHatEvent","HatType":"HairBlackWhite"})",
           [] {
             SelectHatEvent e;
             e.HatType = ::HatType::HairBlackWhite;
             return e;
           }()),
      Case(R"({"name":"SelectPantEvent","PantType":"JeanScratch"})",
           [] {
             SelectPantEvent e;
             e.PantType = ::PantsType::JeanScratch;
             return e;
           }()),
      Case(R"({"name":"SelectPetEvent","PetType":"CelestialDragon"})",
           [] {
             SelectPetEvent e;
             e.PetType = ::PetType::CelestialDragon;
             return e;
           }()),
      Case(R"({"name":"SelectShirtEvent","ShirtType":"BlueFlyShirt"})",
           [] {
             SelectShirtEvent e;
             e.ShirtType = ::ShirtType::BlueFlyShirt;
             return e;
           }()),
      Case(R"({"name":"SelectTapInventoryEvent","TapSelectType":"Pet"})",
           [] {
             SelectTapInventoryEvent e;
             // The shop event below has a field of the same name but another enum, so equal keys
             // in the trace do not mean equal sets of values.
             e.TapSelectType = ::InventoryType::Pet;
             return e;
           }()),
      Case(R"({"name":"SelectTapShopEvent","TapSelectType":"Pant"})",
           [] {
             SelectTapShopEvent e;
             e.TapSelectType = ::ShopTabType::Pant;
             return e;
           }()),
      Case(R"({"name":"SelectZodiac","type":"Taurus"})", SelectZodiac(::ZodiacType::Taurus)),
      Case(R"({"name":"ShootingStateEvent","IsShooting":true})",
           [] {
             ShootingStateEvent e;
             // A bool is written as a bare JSON true, unlike the enums, which become quoted names.
             e.IsShooting = true;
             return e;
           }()),
      Case(R"({"name":"TabSelectProfile","tab":"Flag"})", TabSelectProfile(::TabProfile::Flag)),
      Case(R"({"name":"AdsRevPaidEvent","info":null,"adsType":"Rewarded","adUnitId":"unit-1"})",
           [] {
             // info is left unset and appears as null. The key is not omitted, so the record has
             // the same fields in either case.
             Kelt::Ads::AdsRevPaidEvent e;
             e.adsType = Kelt::Ads::AdsType::Rewarded;
             e.adUnitId = "unit-1";
             return e;
           }()),
      Case(R"({"name":"AdsRevPaidEvent","info":{"adUnitId":"u","format":"BANNER","networkName":"net",)"
           R"("creativeIdentifier":"c","placement":"Banner","revenue":0.25},"adsType":"Banner","adUnitId":"u"})",
           [] {
             // adsType is not assigned here, yet the record says Banner, which pins that as its
             // default.
             Kelt::Ads::AdsRevPaidEvent e;
             // The values go in the order in which the nested object prints them: unit, format,
             // network, creative, placement, revenue. This unit id is separate from the event's
             // own, which is set on the next line and printed last.
             e.info = engine::AdInfo{"u", "BANNER", "net", "c", "Banner", 0.25};
             e.adUnitId = "u";
             return e;
           }()),
      Case(R"({"name":"UIBackgroundShowEvent","uiElement":null,"instantAction":true})",
           [] {
             // The element pointer stays unset and is written as null. The hide event after this
             // one is left untouched and so shows that instantAction starts as false.
             ZorvGame::UI::UIBackgroundShowEvent e;
             e.instantAction = true;
             return e;
           }()),
      Case(R"({"name":"UIBackgroundHideEvent","uiElement":null,"instantAction":false})",
           ZorvGame::UI::UIBackgroundHideEvent{}),
  };
  // The 42 are the 38 events asserted above, two ad revenue records and the two background events.
  // Without this check a case removed by accident would go unnoticed.
  ASSERT_EQ(cases.size(), 42u);
  for (const Written& c : cases) {
    // All comparisons fail on the same source line, so the expected record is added to the message
    // to tell which event is wrong.
    SCOPED_TRACE(c.expected);
    // EXPECT lets the loop carry on, so one run reports all records that differ.
    EXPECT_EQ(c.actual, c.expected);
  }
}

}  // namespace
