/*
 * Checks that game content is loaded from whichever folder has been set, by changing one value in
 * a copy and reading it back.
 */
#include "scenes/ContentAsset.h"

#include "Scripts/Data/Content/ContentLoader.h"
#include "support/EngineFixture.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"

namespace {

// The run's content folder is a setting; the shipped folder is put back after each test.
class ContentAssetTest : public enginetest::EngineTest {
 protected:
  ~ContentAssetTest() override { ContentAsset::SetDirectory(ContentLoader::DefaultDirectory()); }
};

TEST_F(ContentAssetTest, TheContentIsReadFromTheFolderTheRunNames) {
  EXPECT_EQ(ContentAsset::Directory(), ContentLoader::DefaultDirectory());
  ContentCopy content("asset");
  // The edit goes to a copy, so the shipped files stay as they are; finding 777 in the loaded
  // table proves the copy was read.
  content.EditRow("shirts.json", 1, [](ContentCopy::Json& row) { row["Dolla"] = 777; });
  ContentAsset::SetDirectory(content.Directory());
  const ContentAsset& asset = ContentAsset::Of(engine.resources());
  ASSERT_NE(asset.tables->shirts.Find(ShirtType::BlueFlyShirt), nullptr);
  EXPECT_EQ(asset.tables->shirts.Find(ShirtType::BlueFlyShirt)->Dolla, 777);
  EXPECT_NE(asset.sprites, nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
