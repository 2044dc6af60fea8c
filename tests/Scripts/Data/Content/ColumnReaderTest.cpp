/*
 * Checks how one JSON cell becomes one typed field of a row, and the exact message given when it
 * does not fit. A table pairs a reader, the cell's JSON text and the expected error. One loop
 * parses each cell, hands it to its reader with a fresh row and compares the answer, where an
 * empty optional means the cell was accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/Content/ColumnReader.h"
#include "Scripts/Data/Enums/BuyType.h"

namespace {

struct Row {
  int Count = 0;
  float Scale = 0;
  bool DoubleVid = false;
  std::string Name;
  ::BuyType BuyType{};
};

using Reader = ColumnReader<Row>;

TEST(ColumnReader, Cells) {
  struct Case {
    Reader column;
    std::string cell;
    std::optional<std::string> error;
  };
  const Reader count = Reader::Field("Count", &Row::Count);
  const Reader scale = Reader::Field("Scale", &Row::Scale);
  const Reader flag = Reader::Field("DoubleVid", &Row::DoubleVid);
  const Reader name = Reader::Field("Name", &Row::Name);
  const Reader buy = Reader::Field("BuyType", &Row::BuyType);
  // Count is tried on both sides of its lower limit: -2147483648 passes and -2147483649 does not.
  // 18446744073709551615 is the largest unsigned 64-bit number and must be refused by its full
  // value, not wrapped to -1. 1e300 fits a double but not the float field.
  const std::vector<Case> cases = {
      {count, "-2147483648", std::nullopt},
      {count, "5.5", "Count must be a whole number"},
      {count, "\"5\"", "Count must be a whole number"},
      {count, "2147483648", "Count 2147483648 does not fit in 32 bits"},
      {count, "18446744073709551615", "Count 18446744073709551615 does not fit in 32 bits"},
      {count, "-2147483649", "Count -2147483649 does not fit in 32 bits"},
      {scale, "0.75", std::nullopt},
      {scale, "3", std::nullopt},
      {scale, "1e300", "Scale 1e+300 is out of range"},
      {flag, "1", "DoubleVid must be true or false"},
      {name, "null", "Name must be a text"},
      {buy, "\"Video\"", std::nullopt},
      {buy, "2", "unknown BuyType name 2"},
      {buy, "\"video\"", "unknown BuyType name \"video\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column.Name() + " = " + c.cell);
    Row row;
    EXPECT_EQ(c.column(Reader::Json::parse(c.cell), row), c.error);
  }
}

}  // namespace
