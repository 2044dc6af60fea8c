/*
 * Pins the game's enums: their names, numbers, storage widths and counts, and how EnumTraits
 * converts between them. The large table compares a text built from the live entries with one
 * written by hand. The flags have a test of their own because there are so many and their numbers
 * simply count up. The remaining tests cover single conversions: name to value, number to value,
 * and what is printed for a number that has no name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Data/GameEnums.h"

namespace {

// Holds one enum's measured facts beside the expected ones. Only text and sizes are kept, no enum
// type, so rows for different enums fit in one vector and one loop can check them.
struct EnumCase {
  std::string typeName;
  // Storage in bytes from sizeof: 1 for a byte-sized enum, 4 for an int-sized one.
  std::size_t width;
  std::size_t expectedWidth;
  std::string listing;
  std::string expected;
  // Comes from Count() and not from the listing, so the check can show the two disagreeing.
  std::size_t count;
};

// "Name number, Name number, ..." in declaration order, as the game knows it.
template <GameEnum E>
std::string Listing() {
  std::string text;
  for (const auto& entry : EnumTraits<E>::Entries()) {
    // The separator goes before each entry but the first, so the text does not end in a comma.
    // BuyType gives "Free 0, Dolla 1, Video 2, Gem 4".
    if (!text.empty()) text += ", ";
    text += std::string(entry.name) + " " + std::to_string(EnumTraits<E>::ToNumber(entry.value));
  }
  return text;
}

// Measures E and puts the results next to the expectations. No argument carries the enum type, so
// the caller has to name it, as in Row<BuyType>(1, ...).
template <GameEnum E>
EnumCase Row(std::size_t expectedWidth, std::string expected) {
  // Braces fill EnumCase by position, so this order must follow its fields. The measured width
  // comes first, then the expected one, and the same for the two texts.
  return {std::string(EnumTraits<E>::TypeName()), sizeof(E), expectedWidth, Listing<E>(),
          std::move(expected), EnumTraits<E>::Count()};
}

// A listing of n values has n - 1 commas: BuyType's three commas give 4. An empty listing would
// give 1, so this holds only for enums with at least one value. Names are C++ identifiers and
// cannot contain a comma themselves.
std::size_t ValuesIn(const std::string& listing) {
  return 1 + static_cast<std::size_t>(std::count(listing.begin(), listing.end(), ','));
}

// Numbers are stored and names build keys, so every value is pinned here.
TEST(GameEnums, EveryNameNumberAndWidthIsPinned) {
  // To add a value, write its name and number into its row in declaration order. Numbers are
  // spelled out so that gaps show, as in BuyType, which goes from 2 to 4. The first argument is
  // the width: AvatarType, DanceHitType and MissionTriggerType take 4 bytes, the others 1.
  // Spellings such as GloceryStore and FlamingCrogi are pinned as they stand, because changing one
  // changes both the text that Parse accepts and the text that EnumName gives.
  const std::vector<EnumCase> rows = {
      Row<JumpState>(1,
               "Single 0, Double 1"),
      Row<StateMove>(1,
               "Move 0, Move_Up 1, Jump 2, ClimbRongRoc 3, Move_Down 4"),
      Row<BuyType>(1,
               "Free 0, Dolla 1, Video 2, Gem 4"),
      Row<GunType>(1,
               "Gun1 0, Gun2 1, Gun3 2, Gun4 3, Gun5 4, Gun6 5, Gun7 6, Gun8 7, Gun9 8, "
               "Gun10 9, Gun11 10, Gun12 11, Gun13 12, Gun14 13, Gun15 14, Gun16 15, Gun17 16, "
               "Gun18 17, Gun19 18, Gun20 19, Gun21 20, Gun22 21"),
      Row<AnimationType>(1,
               "Run 0, Sneak 1, Backflip 2, Boxing 3, Cheering 4, Cheering2 5, Clapping 6, "
               "Crawl 7, Dance1 8, Dance2 9, Dance3 10, Dance4 11, Dance5 12, Dance6 13, "
               "Dance7 14, Dance8 15, Dance9 16, Dance10 17, Dance11 18, Dance12 19, "
               "JumpingJack 20, Jumping 21, Lie 22, Sit 23, Situp 24, HoldGun 25"),
      Row<PetType>(1,
               "Default 0, CelestialDragon 1, FlamingCrogi 2, NightWindDear 3, "
               "UniCornPirazel 4, WickedEmpyreanDragon 5"),
      Row<BaloType>(1,
               "Default 0, Baby 1, BunnyBackpack 2, BunnyCrowd 3, CosmicCape 4, HugeBear 5, "
               "MilkyBackpack 6, MinibarBackpack 7, MysticFlame 8, MysticWave 9, NeonCoat 10, "
               "PinkChainsaw 11, Pouch 12, RGBKeyboard 13, TripleSword 14, Unicorn 15, "
               "Bluefly 16, MoneyBag 17, MoneyPouch 18, Shotgun 19, SideGun 20"),
      Row<ShirtType>(1,
               "Default 0, BlueFlyShirt 1, ColorfulShirt 2, RainbowShirt 3, SailorShirt 4, "
               "TankTop 5, GalaxySweeter 6, BunnyPajamas 7, FireAndIce 8, MasterBaiter 9, "
               "GirlDefault 10, ThiefShirt1 11, ThiefShirt2 12, ThiefGirlShirt1 13"),
      Row<PantsType>(1,
               "Default 0, JeanScratch 1, PantPink 2, ColorfulShorts 3, JeanBlueShort 4, "
               "SkirtRed 5, GalaxySweeter 6, BunnyPajamas 7, FireAndIce 8, MasterBaiter 9, "
               "GirlDefault 10, ThiefPant1 11, ThiefPant2 12, ThiefGirlPant1 13"),
      Row<HatType>(1,
               "Default 0, HairBlackWhite 1, HairFire 2, HairPink 3, HairRainbow 4, "
               "HairSmoke 5, HairGangstaBlackWhite 6, HairNoodleBlack 7, HairPonytailPurple 8"),
      Row<PlayerState>(1,
               "None 0, OnCar 1, HoldGun 2"),
      Row<InventoryType>(1,
               "Gun 0, Pet 1, Car 2"),
      Row<ShopTabType>(1,
               "Shirt 0, Pant 1, Hat 2, Balo 3, Face 4"),
      Row<AvatarType>(4,
               "Male 0, Female 1"),
      Row<RewardCollectType>(1,
               "Diamond 0, Cash 1, Both 2"),
      Row<QuestNpc>(1,
               "ScarFaceRyley 0, BlackBeardJack 1, GorgeousZena 2"),
      Row<QuestType>(1,
               "open_chest 0, collect_cash 1, complete_specific_job 2, complete_job 3, "
               "remove_garbages 4, dance 5, add_contact 6"),
      Row<RewardType>(1,
               "Cash 0, Diamond 1"),
      Row<ShopType>(1,
               "GroceryStore 0, IcecreamShop 1"),
      Row<ProdType>(1,
               "bathroom_ducky 0, bathroom_plant 1, bathroom_towel_blue 2, "
               "bathroom_towel_pink 3, food_carrot 4, food_cheese 5, food_ham 6, food_steak 7, "
               "kitchen_mug_blue 8, kitchen_pan 9, kitchen_spoon 10, picnic_drink_can 11, "
               "picnic_jam 12, picnic_pillow_large_blue 13, "
               "bathroom_container_bathroom_D_pink 14, baked_bread 15, picnic_wine_bottle 16, "
               "picnic_fork 17, kitchen_oven_glove 18, baked_cookie 19, baked_donut_pink 20, "
               "baked_cupcake 21"),
      Row<WeatherType>(1,
               "Sun 0, Rain 1, Snow 2"),
      Row<SkyboxType>(1,
               "Day 0, Afternoon 1, Night 2"),
      Row<JobType>(1,
               "None 0, Police 1, Driver 2, Cashier 3, Dancer 4, PetWalking 5"),
      Row<PoliceMissonType>(1,
               "Bank 0, GloceryStore 1, School 2, Airport 3, SunbathingArea 4"),
      Row<FaceType>(1,
               "Default 0, BulgingEyes 1, CutePink 2, Luxury 3, Purple 4, Red 5, RedStar 6, "
               "MaskBlack 7, MaskLuxury 8"),
      Row<Cars>(1,
               "Car1 0, Car2 1, Car3 2, Car4 3, Car5 4, Car6 5, Car7 6, Car8 7, Car9 8, "
               "Car10 9, Car11 10, Car12 11, Car13 12, Car14 13"),
      Row<MusicTrack>(1,
               "BreakIt 0"),
      Row<DanceStage>(1,
               "Arcade 0, Club 1, School 2, SunbathingArea 3, CampingArea 4"),
      Row<HouseType>(1,
               "House1 0, House2 1"),
      Row<RoomType>(1,
               "Floor_1_Entrance 0, Floor_1_Kitchen 1, Floor_1_LivingRoom 2, Floor_1_Garage 3, "
               "Floor_1_Bathroom 4, Floor_1_Backyard 5, Floor_2_Entrance 6, Floor_2_Bedroom 7, "
               "Floor_2_Bathroom 8, Floor_2_CommonRoom 9, Floor_1_MainRoom 10, "
               "Floor_1_SideRoom_1 11, Floor_1_SideRoom_2 12, Floor_2_Base 13, "
               "Floor_2_Room_1 14, Floor_2_Room_2 15, Floor_2_Room_3 16, Floor_2_Room_4 17, "
               "Floor_3 18"),
      Row<TabProfile>(1,
               "Profile 0, Flag 1, Zodiac 2"),
      Row<ZodiacType>(1,
               "Aries 0, Taurus 1, Gemini 2, Cancer 3, Leo 4, Virgo 5, Libra 6, Scorpio 7, "
               "Sagittarius 8, Capricorn 9, Aquarius 10, Pisces 11"),
      Row<DanceHitType>(4,
               "Miss 0, Bad 1, Good 2, Perfect 3"),
      Row<MissionTriggerType>(4,
               "Pickup 0, Destination 1"),  };
  // Catches a row dropped by mistake. Raise the number along with each new row; FlagType is not
  // among them.
  ASSERT_EQ(rows.size(), 34u);
  for (const EnumCase& row : rows) {
    SCOPED_TRACE(row.typeName);
    // The listing shows a value that was renamed, renumbered, moved, added or removed. The two
    // checks below cover what it cannot: a Count() that disagrees with the entries, and a changed
    // underlying type, which leaves the names and numbers alone but alters the size of the stored
    // value.
    EXPECT_EQ(row.listing, row.expected);
    EXPECT_EQ(row.count, ValuesIn(row.expected));
    EXPECT_EQ(row.width, row.expectedWidth);
  }
}

// The numbers have no gaps, so the text gives names only and a name's position is its number:
// Andorra is 0, United_Arab_Emirates 1 and Zimbabwe 190. The order is that of the two-letter
// country codes, not of the names, which is why Switzerland (CH) comes between Canada (CA) and
// Chile (CL). Putting a new country at its code's place would shift the number of each one after
// it.
TEST(GameEnums, FlagsFollowTheCountryCodes) {
  const std::string expected =
      "Andorra, United_Arab_Emirates, Afghanistan, Antigua_and_Barbuda, Anguilla, Albania, "
      "Armenia, Angola, Antarctica, Argentina, American_Samoa, Austria, Australia, Aruba, "
      "Aland_Islands, Azerbaijan, Bosnia_and_Herzegovina, Barbados, Bangladesh, Belgium, "
      "Burkina_Faso, Bulgaria, Bahrain, Burundi, Benin, Bermuda, Brunei, Bolivia, Brazil, "
      "Bahamas, Bhutan, Botswana, Belarus, Belize, Canada, Switzerland, Chile, China, "
      "Colombia, Costa_Rica, Cuba, Cape_Verde, Cyprus, Czech_Republic, Germany, Djibouti, "
      "Denmark, Dominica, Dominican_Republic, Algeria, Ecuador, Estonia, Egypt, Spain, "
      "Ethiopia, Finland, Fiji, France, Gabon, United_Kingdom, Grenada, Georgia, Ghana, "
      "Greenland, Gambia, Guinea, Equatorial_Guinea, Greece, Guatemala, Guam, Guyana, "
      "Hong_Kong, Honduras, Croatia, Haiti, Hungary, Indonesia, Ireland, Israel, India, Iraq, "
      "Iran, Iceland, Italy, Jamaica, Jordan, Japan, Kenya, Kyrgyzstan, Cambodia, Kiribati, "
      "Comoros, Saint_Kitts_and_Nevis, North_Korea, South_Korea, Kuwait, Kazakhstan, Laos, "
      "Lebanon, Saint_Lucia, Liechtenstein, Sri_Lanka, Liberia, Lesotho, Lithuania, "
      "Luxembourg, Latvia, Libya, Morocco, Monaco, Moldova, Montenegro, Madagascar, "
      "Marshall_Islands, North_Macedonia, Mali, Myanmar, Mongolia, Macau, Mauritania, Malta, "
      "Mauritius, Maldives, Malawi, Mexico, Malaysia, Mozambique, Namibia, Niger, Nigeria, "
      "Nicaragua, Netherlands, Norway, Nepal, New_Zealand, Oman, Panama, Peru, "
      "Papua_New_Guinea, Philippines, Pakistan, Poland, Portugal, Palau, Paraguay, Qatar, "
      "Romania, Serbia, Russia, Rwanda, Saudi_Arabia, Solomon_Islands, Seychelles, Sudan, "
      "Sweden, Singapore, Slovenia, Slovakia, Sierra_Leone, San_Marino, Senegal, Somalia, "
      "Suriname, South_Sudan, Sao_Tome_and_Principe, El_Salvador, Syria, Thailand, Tajikistan, "
      "Timor_Leste, Turkmenistan, Tunisia, Tonga, Turkey, Trinidad_and_Tobago, Tuvalu, "
      "Tanzania, Ukraine, Uganda, United_States, Uruguay, Uzbekistan, Vatican_City, Venezuela, "
      "Vietnam, Vanuatu, Samoa, Yemen, South_Africa, Zambia, Zimbabwe";
  std::string names;
  int number = 0;
  for (const auto& entry : EnumTraits<FlagType>::Entries()) {
    if (!names.empty()) names += ", ";
    names += std::string(entry.name);
    // Compares first and raises `number` afterwards, so the first entry must be 0 and each next
    // one exactly one higher. A gap or a repeat fails here.
    EXPECT_EQ(EnumTraits<FlagType>::ToNumber(entry.value), number++);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(EnumTraits<FlagType>::Count(), 191u);
  // Tries the conversion at both ends: with 191 values counted from 0, the last number is 190.
  EXPECT_EQ(EnumTraits<FlagType>::FromNumber(0), FlagType::Andorra);
  EXPECT_EQ(EnumTraits<FlagType>::FromNumber(190), FlagType::Zimbabwe);
}

// The lists padded to one entry per value rely on these counts.
TEST(GameEnums, CountsOfThePaddedLists) {
  // When one of these counts changes, the padded list needs an entry for the new value as well as
  // a new number here. The table above only compares each count with its own text, so it would
  // pass once that text was updated and say nothing of the lists.
  EXPECT_EQ(EnumTraits<ShirtType>::Count(), 14u);
  EXPECT_EQ(EnumTraits<PantsType>::Count(), 14u);
  EXPECT_EQ(EnumTraits<HatType>::Count(), 9u);
  EXPECT_EQ(EnumTraits<BaloType>::Count(), 21u);
  EXPECT_EQ(EnumTraits<PetType>::Count(), 6u);
  EXPECT_EQ(EnumTraits<Cars>::Count(), 14u);
  EXPECT_EQ(EnumTraits<FaceType>::Count(), 9u);
  EXPECT_EQ(EnumTraits<JobType>::Count(), 6u);
}

TEST(GameEnums, BuyTypeSkipsThree) {
  // Count() is not one past the highest number here. A loop over the numbers from 0 to below 4
  // would try 3, which is no value, and never reach Gem at 4. Going through Entries() avoids both.
  EXPECT_EQ(EnumTraits<BuyType>::Count(), 4u);
  EXPECT_FALSE(EnumTraits<BuyType>::IsDefined(3));
  // A number from outside should go through FromNumber, which answers with an empty optional for
  // the gap. A plain cast, as two lines below, makes a BuyType of 3 without complaint, and it
  // prints as its number.
  EXPECT_EQ(EnumTraits<BuyType>::FromNumber(3), std::nullopt);
  EXPECT_EQ(EnumTraits<BuyType>::FromNumber(4), BuyType::Gem);
  EXPECT_EQ(EnumName(static_cast<BuyType>(3)), "3");
}

TEST(GameEnums, NumbersWithoutANamePrintAsDecimal) {
  // 22 is one past Gun22, whose number is 21. GunType is one byte wide, so its number must be
  // printed as digits and not as the character with that code.
  EXPECT_EQ(EnumName(static_cast<GunType>(22)), "22");
  // 255 is the highest number a byte can hold and must not come out as -1. In the next line the
  // four-byte AvatarType has to keep its minus sign.
  EXPECT_EQ(EnumName(static_cast<FlagType>(255)), "255");
  EXPECT_EQ(EnumName(static_cast<AvatarType>(-1)), "-1");
  EXPECT_EQ(EnumName(static_cast<DanceHitType>(7)), "7");
  EXPECT_EQ(EnumName(ShirtType::GalaxySweeter), "GalaxySweeter");
}

TEST(GameEnums, ParseIsExactAndCaseSensitive) {
  // The name must match in full, odd spelling included: PoliceMissonType knows GloceryStore and
  // refuses GroceryStore, although ShopType has a value of that name. A small first letter, a
  // space at the end and an empty text are refused too.
  EXPECT_EQ(EnumTraits<PoliceMissonType>::Parse("GloceryStore"), PoliceMissonType::GloceryStore);
  EXPECT_EQ(EnumTraits<QuestType>::Parse("open_chest"), QuestType::open_chest);
  EXPECT_EQ(EnumTraits<ProdType>::Parse("bathroom_container_bathroom_D_pink"),
            ProdType::bathroom_container_bathroom_D_pink);
  EXPECT_EQ(EnumTraits<PoliceMissonType>::Parse("GroceryStore"), std::nullopt);
  EXPECT_EQ(EnumTraits<PetType>::Parse("default"), std::nullopt);
  EXPECT_EQ(EnumTraits<PetType>::Parse("Default "), std::nullopt);
  EXPECT_EQ(EnumTraits<PetType>::Parse(""), std::nullopt);
  // Parse takes names only. The text "0" is no name, even though 0 is the number of Gun1; numbers
  // go through FromNumber.
  EXPECT_EQ(EnumTraits<GunType>::Parse("0"), std::nullopt);
}

// Kinds that share a value name share every key built from the name alone.
TEST(GameEnums, SharedValueNamesMatchAcrossKinds) {
  // ShirtType and PantsType both have these five names, with the same numbers 6 to 10. Renaming
  // one in a single enum makes Parse fail for that enum here, before keys built from the two names
  // can drift apart.
  for (const char* name : {"GalaxySweeter", "BunnyPajamas", "FireAndIce", "MasterBaiter", "GirlDefault"}) {
    SCOPED_TRACE(name);
    const auto shirt = EnumTraits<ShirtType>::Parse(name);
    const auto pants = EnumTraits<PantsType>::Parse(name);
    // Both results are optionals and are dereferenced next, so an unknown name has to stop the
    // test here.
    ASSERT_TRUE(shirt && pants);
    EXPECT_EQ(EnumName(*shirt), EnumName(*pants));
  }
}

}  // namespace
