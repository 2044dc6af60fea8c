/*
 * Checks how SpriteCollection builds its icon maps from JSON and how long its sprites live. One
 * test loads the shipped catalogue and walks whole enums to find values without an icon; the
 * others feed small JSON objects with gaps or unknown names. The last one ties a UI image to a
 * catalogue sprite and then destroys the catalogue.
 */
#include "Scripts/Data/SpriteCollection.h"

#include <gtest/gtest.h>

#include "core/ui/BaseUI.h"  // screens and catalogues meet in one file: one sprite class serves both
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "support/ManualEngineTest.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"

namespace {

// Walks the enum and not the map, so a value added to the enum without an icon fails here by name.
// A failed ASSERT leaves only this function, and the caller goes on to check the next map.
template <GameEnum E>
void ExpectEveryValue(const SpriteCollection::Sprites<E>& sprites) {
  for (const auto& entry : EnumTraits<E>::Entries()) {
    const auto it = sprites.find(entry.value);
    ASSERT_NE(it, sprites.end()) << EnumTraits<E>::TypeName() << " " << entry.name;
    ASSERT_NE(it->second, nullptr);
    EXPECT_FALSE(it->second->Name().empty());
    EXPECT_NE(it->second->texture(), nullptr);
  }
}

TEST(SpriteCollectionTest, ShippedIconsCoverEveryShopItemSignSkyAndProduct) {
  engine::LogCapture log;
  const auto icons = SpriteCollection::FromJson(ShippedCatalogue("sprites.json"));
  // The loader warns about unknown names and missing avatars, so an empty log means that the
  // catalogue had neither.
  EXPECT_EQ(log.Lines().size(), 0u);
  ExpectEveryValue(icons->guns);
  ExpectEveryValue(icons->pets);
  ExpectEveryValue(icons->balos);
  ExpectEveryValue(icons->hats);
  ExpectEveryValue(icons->shirts);
  ExpectEveryValue(icons->pants);
  ExpectEveryValue(icons->faces);
  ExpectEveryValue(icons->cars);
  ExpectEveryValue(icons->zodiacs);
  ExpectEveryValue(icons->rewardCollects);
  ExpectEveryValue(icons->spriteSkybox);
  ExpectEveryValue(icons->spriteProducts);
  ExpectEveryValue(icons->rewardSprites);
  ExpectEveryValue(icons->spriteHouse);
  // JobType::None has no icon on purpose of this check, so the full enum walk can't be used and
  // the count is compared instead.
  EXPECT_EQ(icons->spriteJobs.size(), 5u);
  EXPECT_EQ(icons->spriteJobs.count(JobType::None), 0u);
  ASSERT_NE(icons->maleAvatar, nullptr);
  ASSERT_NE(icons->femaleAvatar, nullptr);
  // Catches both avatars being given the same icon.
  EXPECT_NE(icons->maleAvatar->Name(), icons->femaleAvatar->Name());
}

TEST(SpriteCollectionTest, ZodiacWithoutASpriteGivesNone) {
  const auto icons = SpriteCollection::FromJson({{"zodiacs", {{"Leo", "icon_leo"}}}});
  ASSERT_NE(icons->GetZodiacSprite(ZodiacType::Leo), nullptr);
  EXPECT_EQ(icons->GetZodiacSprite(ZodiacType::Leo)->Name(), "icon_leo");
  EXPECT_EQ(icons->GetZodiacSprite(ZodiacType::Virgo), nullptr);
  // A number outside the enum is looked up like any missing sign and gives null.
  EXPECT_EQ(icons->GetZodiacSprite(static_cast<ZodiacType>(200)), nullptr);
}

TEST(SpriteCollectionTest, UnknownValueNameIsLeftOutWithAWarning) {
  engine::LogCapture log;
  // Car99 is not a value of the enum, so only Car1 stays. The JSON has no avatars either, which is
  // reported separately and does not stop the loading.
  const auto icons = SpriteCollection::FromJson({{"cars", {{"Car1", "icon_car1"}, {"Car99", "icon_car99"}}}});
  EXPECT_EQ(icons->cars.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Sprite collection: cars: Car99 is no Cars with a sprite name; left out"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sprite collection: maleAvatar has no sprite name"));
}

using SpriteCollectionImageTest = ManualEngineTest;

TEST_F(SpriteCollectionImageTest, AnImageShowsACatalogueSpriteUntilTheCatalogueGoes) {
  auto icons = SpriteCollection::FromJson({{"zodiacs", {{"Leo", "icon_leo"}}}});
  auto* image = world().CreateObject("ZodiacIcon")->AddComponent<engine::Image>();
  image->sprite = icons->GetZodiacSprite(ZodiacType::Leo);
  ASSERT_NE(image->sprite.Get(), nullptr);
  EXPECT_EQ(image->sprite->Name(), "icon_leo");
  EXPECT_NE(image->sprite->texture(), nullptr);
  // The catalogue owns its sprites, and the image holds only a reference that notices their end.
  // After the reset it reads as null and does not dangle.
  icons.reset();
  EXPECT_EQ(image->sprite.Get(), nullptr);
}

}  // namespace
