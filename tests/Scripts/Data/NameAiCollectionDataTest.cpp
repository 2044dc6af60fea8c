/*
 * Checks that the bot names loaded from the shipped content keep their number, and their first and
 * last places, when turned into a name collection.
 */
#include "Scripts/Data/NameAiCollectionData.h"

#include <gtest/gtest.h>

#include "Scripts/Data/Content/ContentLoader.h"

namespace {

TEST(NameAiCollectionDataTest, HoldsTheShippedBotNamesInOrder) {
  const auto content = ContentLoader::LoadAndReport(ContentLoader::DefaultDirectory());
  ASSERT_TRUE(content);
  const auto names = NameAiCollectionData::FromNames(content->botNames);
  ASSERT_EQ(names.nameAiCollections.size(), content->botNames.size());
  // Calling front or back on an empty vector is undefined, so emptiness stops the test first.
  ASSERT_FALSE(names.nameAiCollections.empty());
  EXPECT_EQ(names.nameAiCollections.front().Name, content->botNames.front());
  EXPECT_EQ(names.nameAiCollections.back().Name, content->botNames.back());
}

}  // namespace
