/*
 * Checks the cleaning of a typed name: blanks trimmed, control characters and invalid UTF-8
 * dropped, and the rest cut to 20 characters. A name with nothing left gives no value at all,
 * which is different from an empty string.
 */
#include "screens/profile/PlayerName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct NameCase {
  const char* name;
  std::string typed;
  std::optional<std::string> kept;
};

TEST(PlayerNameTest, ATypedNameIsKeptPlainTrimmedAndCappedOrNotAtAll) {
  const std::string twenty(20, 'a');
  // The limit counts characters, not bytes: 19 letters and one four-byte character are 23 bytes
  // and still fit. Trimming also applies after the cut, so 19 letters, a blank and a b are cut to
  // 20 characters and then lose the blank, leaving 19. Invalid bytes are dropped on their own, and
  // the valid letters around them stay.
  const std::vector<NameCase> cases = {
      {"AnOrdinaryName", "Mia", "Mia"},
      {"EmptyKeepsNothing", "", std::nullopt},
      {"BlankKeepsNothing", " \t \xC2\xA0 \xE3\x80\x80", std::nullopt},
      {"BlanksAtBothEndsAreTrimmed", "  Mia Rose  ", "Mia Rose"},
      {"TwentyCharactersFit", twenty, twenty},
      {"TheTwentyFirstIsCut", twenty + "b", twenty},
      {"MultiByteCharactersCountAsOne", std::string(19, 'a') + "\xC3\xA9\xC3\xA9", std::string(19, 'a') + "\xC3\xA9"},
      {"AFourByteCharacterAtTheCutStaysWhole", std::string(19, 'a') + "\xF0\x9F\x98\x80" + "z",
       std::string(19, 'a') + "\xF0\x9F\x98\x80"},
      {"ABlankAtTheCutIsTrimmed", std::string(19, 'a') + " b", std::string(19, 'a')},
      {"ControlCharactersAreDropped", "Mi\na\x07\x7F\xC2\x85!", "Mia!"},
      {"OnlyControlCharactersKeepNothing", "\r\n\x1B", std::nullopt},
      {"MarkupStaysAsTyped", "<b>Bo</b>", "<b>Bo</b>"},
      {"AStrayContinuationByteIsDropped", "M\x80ia", "Mia"},
      {"ATruncatedSequenceAtTheEndIsDropped", "Mia\xE2\x82", "Mia"},
      {"AnOverlongFormIsDropped", "M\xC0\xAFia", "Mia"},
      {"ASurrogateIsDropped", "M\xED\xA0\x80ia", "Mia"},
      {"MegabytesAreCappedLikeAnyName", std::string(4 << 20, 'x'), std::string(20, 'x')},
      {"MegabytesOfInvalidBytesKeepNothing", std::string(4 << 20, '\xFF'), std::nullopt},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerName::Clean(c.typed), c.kept);
  }
}

}  // namespace
