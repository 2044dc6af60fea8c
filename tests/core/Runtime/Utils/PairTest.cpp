/*
 * Checks that a key and value pair keeps what it is given, and that its int and long form holds
 * large values.
 */
#include "core/Runtime/Utils/PairIntLong.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using ZorvGame::Core::Runtime::Utils::Pair;
using ZorvGame::Core::Runtime::Utils::PairIntLong;

TEST(PairTest, StoresKeyAndValueOrTheirDefaults) {
  Pair<std::string, int> pair("gold", 5);
  EXPECT_EQ(pair.Key(), "gold");
  EXPECT_EQ(pair.Value(), 5);
  pair.SetKey("gem");
  pair.SetValue(7);
  EXPECT_EQ(pair.Key(), "gem");
  EXPECT_EQ(pair.Value(), 7);

  // A default pair must set its members itself, as a plain local int would otherwise be left
  // uninitialised.
  const Pair<std::string, int> empty;
  EXPECT_EQ(empty.Key(), "");
  EXPECT_EQ(empty.Value(), 0);
}

TEST(PairTest, IntLongHoldsLongValues) {
  // Five billion does not fit in 32 bits, so a narrowed value would show.
  const PairIntLong pair(3, 5'000'000'000LL);
  EXPECT_EQ(pair.Key(), 3);
  EXPECT_EQ(pair.Value(), 5'000'000'000LL);
  const PairIntLong empty;
  EXPECT_EQ(empty.Key(), 0);
  EXPECT_EQ(empty.Value(), 0);
}

}  // namespace
