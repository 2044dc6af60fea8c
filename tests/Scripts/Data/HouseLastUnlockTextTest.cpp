/*
 * Checks the text form of a house unlock, three fields joined by bars, by comparing written text
 * exactly and by reading good and bad texts back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/HouseLastUnlockText.h"

namespace {

TEST(HouseLastUnlockText, WritesValueNames) {
  EXPECT_EQ(HouseLastUnlockText::Write({HouseType::House1, RoomType::Floor_1_Entrance, 0}), "House1|Floor_1_Entrance|0");
  EXPECT_EQ(HouseLastUnlockText::Write({HouseType::House2, RoomType::Floor_3, 4}), "House2|Floor_3|4");
}

TEST(HouseLastUnlockText, Readings) {
  struct Case {
    std::string text;
    bool readable;
  };
  // A text needs exactly three fields, enum names in their exact case and a whole number;
  // 99999999999 is past the range of a 32-bit int.
  const std::vector<Case> cases = {
      {"House2|Floor_2_Base|3", true}, {"", false},
      {"House2|Floor_2_Base", false},  {"House2|Floor_2_Base|3|1", false},
      {"house2|Floor_2_Base|3", false}, {"House2|Floor_9|3", false},
      {"House2|Floor_2_Base|x", false}, {"House2|Floor_2_Base|99999999999", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto piece = HouseLastUnlockText::Read(c.text);
    EXPECT_EQ(piece.has_value(), c.readable);
  }
  const auto piece = HouseLastUnlockText::Read("House2|Floor_2_Base|3");
  // Stops here on an empty result, since the lines below dereference it.
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->house, HouseType::House2);
  EXPECT_EQ(piece->room, RoomType::Floor_2_Base);
  EXPECT_EQ(piece->id, 3);
}

}  // namespace
