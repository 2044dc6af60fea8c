/*
 * Checks the icons that are painted in code from a kind, an item and a name. Most checks compare
 * raw RGBA bytes, through small helpers that copy a texture's pixels and pick out one of them. The
 * tests cover repeatable painting, the uniqueness of the whole shipped set, and the plain shapes
 * that remain when the font cannot be read.
 */
#include "Scripts/Data/IconPainter.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Data/SpriteCollection.h"
#include "engine/log/LogCapture.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

// The painted texture dies at the end of the return statement, so its pixels are handed back by
// value.
Pixels PixelsOf(const IconPainter& painter, std::string_view kind, std::string_view item, std::string_view name) {
  return painter.Paint(kind, item, name)->RawPixels();
}

// Pixels as text, to keep in a set: g++ 12 at -O3 warns falsely when byte vectors are ordered.
std::string Bytes(const Pixels& pixels) { return std::string(pixels.begin(), pixels.end()); }

// Pixels lie row by row at four bytes each, so (8, 56) starts at byte (56 * kSize + 8) * 4.
// Nothing checks the range; x and y must be below kSize.
engine::Color32 At(const Pixels& pixels, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * IconPainter::kSize + static_cast<std::size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

TEST(IconPainterTest, EachItemAndEachKindHasItsOwnIconAndTheSameOneEveryTime) {
  const IconPainter& painter = IconPainter::Shared();
  const std::unique_ptr<engine::Texture2D> gun = painter.Paint("guns", "Gun1", "icon_gun_Gun1");
  EXPECT_EQ(gun->width(), IconPainter::kSize);
  EXPECT_EQ(gun->height(), IconPainter::kSize);
  EXPECT_EQ(gun->Name(), "icon_gun_Gun1");
  const Pixels first = gun->RawPixels();
  EXPECT_EQ(PixelsOf(painter, "guns", "Gun1", "icon_gun_Gun1"), first) << "the same every run";
  EXPECT_NE(PixelsOf(painter, "guns", "Gun2", "icon_gun_Gun2"), first) << "another gun, the same letter";
  // Item and name stay those of the gun, so a difference can come only from the kind.
  const Pixels hat = PixelsOf(painter, "hats", "Gun1", "icon_gun_Gun1");
  EXPECT_NE(hat, first);
  EXPECT_NE(At(hat, 8, 56).a, At(first, 8, 56).a) << "a triangle leaves the square's upper corner empty";
  EXPECT_EQ(At(first, 0, 0).a, 0) << "around the shape is clear";
}

TEST(IconPainterTest, EveryShippedIconDiffersFromEveryOther) {
  const auto icons = SpriteCollection::FromJson(ShippedCatalogue("sprites.json"));
  std::set<std::string> seen;
  int count = 0;
  // Generic because the maps have different key types. A failed insert means that the same bytes
  // were seen before, and the sprite's name is then reported.
  const auto add = [&](const auto& sprites) {
    for (const auto& [value, sprite] : sprites) {
      ++count;
      EXPECT_TRUE(seen.insert(Bytes(sprite->texture()->RawPixels())).second) << sprite->Name();
    }
  };
  add(icons->guns);
  add(icons->pets);
  add(icons->balos);
  add(icons->hats);
  add(icons->shirts);
  add(icons->pants);
  add(icons->faces);
  add(icons->cars);
  add(icons->zodiacs);
  add(icons->spriteJobs);
  add(icons->spriteJobsComplete);
  add(icons->rewardSprites);
  add(icons->rewardCollects);
  add(icons->spriteSkybox);
  add(icons->spriteProducts);
  add(icons->spriteHouse);
  // The two avatars are single fields, so a throwaway map lets them go through the same check.
  add(std::map<int, engine::Sprite*>{{0, icons->maleAvatar}, {1, icons->femaleAvatar}});
  const auto flags = engine::Json::ReadFile(std::string(TOWN_SOURCE_DIR "/content/flags.json"));
  ASSERT_TRUE(flags);
  const nlohmann::json table(*flags.value);
  for (const auto& row : table["rawFlags"]) {
    ++count;
    const std::string name = row["Flag"].get<std::string>();
    EXPECT_TRUE(
        seen.insert(Bytes(PixelsOf(IconPainter::Shared(), "flags", row["FlagName"].get<std::string>(), name))).second)
        << name;
  }
  // Keeps the test from passing on catalogues that loaded empty or nearly so.
  EXPECT_GT(count, 300);
}

TEST(IconPainterTest, WithoutItsFontAnIconIsItsShapeAloneAfterOneWarning) {
  engine::LogCapture log;
  const std::unique_ptr<IconPainter> bare = IconPainter::Load("/nonexistent/font.ttf");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "IconPainter: cannot read the font /nonexistent/font.ttf; icons are drawn without their letters"));
  const Pixels plain = PixelsOf(*bare, "pets", "Default", "icon_pet_Default");
  const Pixels lettered = PixelsOf(IconPainter::Shared(), "pets", "Default", "icon_pet_Default");
  // Still one: the warning belongs to loading, and painting adds no more.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  const int middle = IconPainter::kSize / 2;
  // Twenty pixels right of the centre is inside the shape but beyond the letter, so both painters
  // must agree there.
  const engine::Color32 shape = At(plain, middle + 20, middle);
  EXPECT_EQ(shape.a, 255);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < IconPainter::kSize; ++y)
    for (int x = 0; x < IconPainter::kSize; ++x) {
      const engine::Color32 c = At(plain, x, y);
      // Packs a colour into one number for the set. Red is made unsigned first, because 128 or
      // more shifted by 24 does not fit a signed int.
      colours.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
    }
  EXPECT_EQ(colours.size(), 2u) << "the fill and the clear around it";
  EXPECT_NE(plain, lettered);
  EXPECT_EQ(At(lettered, middle + 20, middle), shape) << "the letter is drawn in the middle only";
}

}  // namespace
