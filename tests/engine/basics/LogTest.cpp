/*
 * Sends lines through the log and checks who receives them: the replaceable output, which can be
 * switched off, and captures, which hear lines regardless. The output and its switch are shared by
 * the whole process, so tests that change them must put them back. The vector test uses a capture
 * to read how vectors are formatted inside a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

namespace {

TEST(LogTest, OutputCanBeSwitchedOffWhileCapturesStillHearEveryLine) {
  std::vector<std::string> printed;
  engine::Log::SetOutput([&](engine::LogLevel, std::string_view text) { printed.emplace_back(text); });
  engine::LogCapture capture;
  engine::Log::Info("shown");
  engine::Log::SetEnabled(false);
  engine::Log::Warning("hidden");
  engine::Log::ErrorF("RawPetData for PetType {0} not found.", "Dog");
  // Restored before the assertions because a failed ASSERT leaves the test at once, and the output
  // still refers to the local vector.
  engine::Log::SetEnabled(true);
  engine::Log::SetOutput(nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"shown"});
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "hidden"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "RawPetData for PetType Dog not found."));
  EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1);
}

TEST(LogTest, AnAlertReachesTheOutputWhileItIsSwitchedOff) {
  std::vector<std::string> printed;
  // SetOutput returns the sink it replaces, kept here so that it can be put back afterwards.
  engine::Log::Sink before =
      engine::Log::SetOutput([&](engine::LogLevel, std::string_view text) { printed.emplace_back(text); });
  engine::LogCapture capture;
  engine::Log::SetEnabled(false);
  engine::Log::Error("hidden");
  engine::Log::AlertF("Settings store flush failed ({0})", "disk is full");
  engine::Log::SetEnabled(true);
  engine::Log::SetOutput(std::move(before));
  EXPECT_EQ(printed, std::vector<std::string>{"Settings store flush failed (disk is full)"});
  // The alert counts as an error, so the capture holds it along with the hidden line.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST(LogTest, ACaptureHearsOnlyWhileItLives) {
  // The optional lets the first capture end in mid-test; the later one must start empty, without
  // either earlier line.
  std::optional<engine::LogCapture> capture;
  capture.emplace();
  engine::Log::Info("one");
  capture.reset();
  engine::Log::Info("two");
  engine::LogCapture later;
  EXPECT_TRUE(later.Lines().empty());
}

struct VectorTextCase {
  const char* name;
  engine::Vector3 vector;
  const char* expected;
};

TEST(LogTest, VectorsShowWithTwoDecimalsRoundedHalvesAwayFromZero) {
  // -0.001 and -0.004 round to zero and show no minus sign. 2.675f rounds up to 2.68 because the
  // float's own shortest digits count.
  const VectorTextCase cases[] = {
      {"plain", {1.5f, 0.0f, -2.25f}, "(1.50, 0.00, -2.25)"},
      {"negative zeros", {-0.0f, -0.001f, -0.004f}, "(0.00, 0.00, 0.00)"},
      {"halves", {0.125f, -0.125f, 2.675f}, "(0.13, -0.13, 2.68)"},
      {"large", {16777216.0f, -1e9f, 123456.789f}, "(16777216.00, -1000000000.00, 123456.79)"},
  };
  engine::LogCapture capture;
  for (const VectorTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One capture serves every case, so earlier lines must go before the exact comparison.
    capture.Clear();
    engine::Log::WarningF("Walker: stuck at {0}; it stays there", c.vector);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{std::string("Walker: stuck at ") + c.expected + "; it stays there"});
  }
  // The width applies to the whole vector: its 12 characters get two spaces of padding after the
  // one in the format string.
  EXPECT_EQ(fmt::format("{0} {1:>14}", engine::Vector2{0.5f, -3}, engine::Vector2{1, 2}),
            "(0.50, -3.00)   (1.00, 2.00)");
}

}  // namespace
