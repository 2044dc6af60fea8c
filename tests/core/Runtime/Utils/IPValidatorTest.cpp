/*
 * Checks that a text counts as valid when a dotted IPv4 address stands anywhere in it, not only
 * when it is the whole text.
 */
#include "core/Runtime/Utils/IPValidator.h"

#include <gtest/gtest.h>

namespace {

using ZorvGame::Core::Runtime::Utils::IPValidator;

struct AddressCase {
  const char* text;
  bool valid;
};

class IPValidatorTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(IPValidatorTest, FindsADottedAddressAnywhereInTheText) {
  EXPECT_EQ(IPValidator::IsValidIPAddress(GetParam().text), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, IPValidatorTest,
                         ::testing::Values(AddressCase{"192.168.0.1", true}, AddressCase{"256.1.1.1", false},
                                           AddressCase{"the router is at 10.0.0.1 today", true},
                                           AddressCase{"1.2.3", false}, AddressCase{"", false},
                                           AddressCase{"255.255.255.255", true}, AddressCase{"1.2.3.4567", false},
                                           AddressCase{"a1.2.3.4", false}, AddressCase{"01.002.3.4", true},
                                           AddressCase{"1234.1.1.1", false}, AddressCase{"1.1.1.1234", false},
                                           AddressCase{"(8.8.8.8)", true}, AddressCase{"1.2.3.4.5", true},
                                           AddressCase{"300.1.1.1 and 9.9.9.9", true}, AddressCase{"1.1.1.1_", false}));

}  // namespace
