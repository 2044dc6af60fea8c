/*
 * Checks loading assets by path and turning the loaded objects into one wanted type. The fixture
 * puts assets into the engine's resources and separately supplies the list of asset names that
 * loading a whole path goes through. Loading all gives plain engine objects, which ConvertObjects
 * then narrows.
 */
#include "core/Runtime/Utils/RuntimeAssetUtils.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::Utils::RuntimeAssetUtils;

class PetTable : public engine::Object {};
class SongTable : public engine::Object {};

class RuntimeAssetUtilsTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine.resources().AddAsset("Tables/Pets", std::make_unique<PetTable>());
    engine.resources().AddAsset("Tables/Extra/Cars", std::make_unique<PetTable>());
    // Begins with the same letters as the Tables folder but lies outside it, so a bare prefix
    // match would wrongly include it.
    engine.resources().AddAsset("TablesOld", std::make_unique<PetTable>());
    engine.resources().AddAsset("Songs/Intro", std::make_unique<SongTable>());
    // The names are out of order and "Gone" has no asset behind it, so results must be sorted and
    // must skip names that do not load.
    RuntimeAssetUtils::SetAssetNameSource(
        [] { return std::vector<std::string>{"Songs/Intro", "Tables/Pets", "TablesOld", "Tables/Extra/Cars", "Gone"}; });
  }
  // The source is held statically and would otherwise reach into later tests.
  void TearDown() override { RuntimeAssetUtils::SetAssetNameSource(nullptr); }

  static std::vector<std::string> Names(const std::vector<engine::Object*>& objects) {
    std::vector<std::string> names;
    // A null entry is shown as "none", so a gap fails a comparison without a crash.
    for (const engine::Object* object : objects) names.push_back(object ? object->Name() : "none");
    return names;
  }
};

TEST_F(RuntimeAssetUtilsTest, LoadsEveryAssetUnderAPath) {
  EXPECT_THAT(Names(RuntimeAssetUtils::LoadAllAssets("Tables")), ElementsAre("Tables/Extra/Cars", "Tables/Pets"));
  EXPECT_THAT(Names(RuntimeAssetUtils::LoadAllAssets("")),
              ElementsAre("Songs/Intro", "Tables/Extra/Cars", "Tables/Pets", "TablesOld"));
  EXPECT_THAT(RuntimeAssetUtils::LoadAllAssets("Nowhere"), IsEmpty());
}

TEST_F(RuntimeAssetUtilsTest, LoadsOneAssetOfAType) {
  EXPECT_NE(RuntimeAssetUtils::LoadAsset<PetTable>("Tables/Pets"), nullptr);
  EXPECT_EQ(RuntimeAssetUtils::LoadAsset<SongTable>("Tables/Pets"), nullptr);
  EXPECT_EQ(RuntimeAssetUtils::LoadAsset<PetTable>("Missing"), nullptr);
}

// Taken literally, an entry of another type throws out of the conversion.
TEST_F(RuntimeAssetUtilsTest, ConvertingKeepsOrderAndGapsAndReportsStrangers) {
  std::vector<engine::Object*> loaded = RuntimeAssetUtils::LoadAllAssets("");
  // The list is now Songs/Intro, a gap, Tables/Extra/Cars, Tables/Pets and TablesOld.
  loaded.insert(loaded.begin() + 1, nullptr);
  const std::vector<PetTable*> pets = RuntimeAssetUtils::ConvertObjects<PetTable>(&loaded);
  ASSERT_EQ(pets.size(), 5u);
  // Both are null for different reasons: entry 0 is a SongTable and is reported, entry 1 was
  // already empty and is not.
  EXPECT_EQ(pets[0], nullptr);
  EXPECT_EQ(pets[1], nullptr);
  EXPECT_EQ(pets[2], loaded[2]);
  EXPECT_THAT(Errors(), ElementsAre("The asset Songs/Intro is not of the type asked for"));
  EXPECT_THAT(RuntimeAssetUtils::ConvertObjects<PetTable>(nullptr), IsEmpty());
}

}  // namespace
