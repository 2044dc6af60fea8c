/*
 * Checks how a store page address is built from a host setting and a package id. The two inputs
 * are treated differently: a host that is not a plain host name yields no address at all, while
 * the package id is accepted as it comes and percent-encoded into the query.
 */
#include "services/rating/StoreAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HostCase {
  const char* name;
  std::string host;
  // The expected answer of IsHostName, and also whether AppDetails returns an address.
  bool isHostName;
};

TEST(StoreAddressTest, OnlyAHostNameBuildsAnAddress) {
  // The limits are 63 characters for a label and 253 for the host. The longest host is 63 + 1 + 63
  // + 1 + 63 + 1 + 61 = 253; a last label of 62 makes 254 and is refused. The case with a NUL byte
  // passes its length of 9, since the literal alone would end after "play".
  const std::vector<HostCase> cases = {
      {"TheShippedHost", "play.google.com", true},
      {"OneLabel", "localhost", true},
      {"DigitsAndInnerHyphens", "store-2.example.org", true},
      {"CapitalLetters", "Play.Google.COM", true},
      {"LongestLabel", std::string(63, 'a') + ".com", true},
      {"LongestHost",
       std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(61, 'd'),
       true},
      {"Empty", "", false},
      {"ALabelTooLong", std::string(64, 'a') + ".com", false},
      {"AHostTooLong",
       std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(62, 'd'),
       false},
      {"APath", "evil.example/phish", false},
      {"APort", "play.google.com:8080", false},
      {"AUser", "me@evil.example", false},
      {"AQuery", "evil.example?id=", false},
      {"AScheme", "https://play.google.com", false},
      {"ASpace", "play google.com", false},
      {"AnEmptyLabel", "play..google.com", false},
      {"ATrailingDot", "play.google.com.", false},
      {"ALeadingHyphen", "-play.google.com", false},
      {"ATrailingHyphen", "play-.google.com", false},
      {"AnUnderscore", "play_store.com", false},
      {"ANonAsciiLetter", "pl\xC3\xA4y.com", false},
      {"ANulByte", std::string("play\0.com", 9), false},
      {"ANewLine", "play.google.com\nevil", false},
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoreAddress::IsHostName(c.host), c.isHostName);
    // Both functions must agree on each host, so a caller of AppDetails needs no host check of its
    // own.
    EXPECT_EQ(StoreAddress::AppDetails(c.host, "com.town.game").has_value(), c.isHostName);
  }
}

struct PackageCase {
  const char* name;
  std::string packageId;
  std::string address;
};

TEST(StoreAddressTest, ThePackageIdIsAnEscapedQueryValueOnHttps) {
  // Letters, digits and the marks - . _ ~ stay as they are. Other bytes turn into % and two
  // capital hex digits, one byte at a time, so the two UTF-8 bytes of the accented letter give
  // %C3%A9. The case with control bytes states its length so that the NUL is kept.
  const std::vector<PackageCase> cases = {
      {"APlainId", "com.town.game", "https://play.google.com/store/apps/details?id=com.town.game"},
      {"UnreservedMarksStay", "a-b_c.d~e", "https://play.google.com/store/apps/details?id=a-b_c.d~e"},
      {"QueryMarksAreEscaped", "x&y=z#w", "https://play.google.com/store/apps/details?id=x%26y%3Dz%23w"},
      {"SpacesAndSlashes", "a b/c", "https://play.google.com/store/apps/details?id=a%20b%2Fc"},
      {"PercentItself", "100%", "https://play.google.com/store/apps/details?id=100%25"},
      {"MultiByteText", "caf\xC3\xA9", "https://play.google.com/store/apps/details?id=caf%C3%A9"},
      {"ControlBytes", std::string("a\0\n", 3), "https://play.google.com/store/apps/details?id=a%00%0A"},
      {"Empty", "", "https://play.google.com/store/apps/details?id="},
  };
  for (const PackageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing the optional with a string also fails when it is empty, so has_value needs no
    // separate check.
    EXPECT_EQ(StoreAddress::AppDetails("play.google.com", c.packageId), c.address);
  }
}

}  // namespace
