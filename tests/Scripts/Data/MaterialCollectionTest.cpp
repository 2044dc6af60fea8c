/*
 * Checks that materials built from JSON cover each shirt and pants type in the shipped catalogue,
 * and that an incomplete entry is skipped with a warning while its neighbours load.
 */
#include "Scripts/Data/MaterialCollection.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"

namespace {

TEST(MaterialCollectionTest, ShippedMaterialsCoverEveryShirtAndPants) {
  engine::LogCapture log;
  const auto materials = MaterialCollection::FromJson(ShippedCatalogue("materials.json"));
  // A skipped entry would leave a line here, so silence means that the whole catalogue was
  // accepted.
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(materials->shirts.size(), EnumTraits<ShirtType>::Count());
  EXPECT_EQ(materials->pants.size(), EnumTraits<PantsType>::Count());
  EXPECT_EQ(materials->shirts.at(ShirtType::FireAndIce)->Name(), "Shirt_FireAndIce");
  EXPECT_NE(materials->pants.at(PantsType::SkirtRed), materials->pants.at(PantsType::Default));
}

TEST(MaterialCollectionTest, EntryWithoutAColourIsLeftOutWithAWarning) {
  engine::LogCapture log;
  // TankTop is complete and BlueFlyShirt lacks its colour. Pants are present but empty, so the
  // only warning expected is the one for the shirt.
  const nlohmann::json json = {{"shirts",
                                {{"TankTop", {{"name", "Shirt_TankTop"}, {"color", {0.2, 0.4, 0.6, 1.0}}}},
                                 {"BlueFlyShirt", {{"name", "Shirt_BlueFly"}}}}},
                               {"pants", nlohmann::json::object()}};
  const auto materials = MaterialCollection::FromJson(json);
  ASSERT_EQ(materials->shirts.size(), 1u);
  // The second of the four numbers is green.
  EXPECT_FLOAT_EQ(materials->shirts.at(ShirtType::TankTop)->color().g, 0.4f);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Material collection: shirts: BlueFlyShirt is no ShirtType with a name and colour; left out"}));
}

}  // namespace
