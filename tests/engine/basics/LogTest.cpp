#include <gtest/gtest.h>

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
  engine::Log::Sink before =
      engine::Log::SetOutput([&](engine::LogLevel, std::string_view text) { printed.emplace_back(text); });
  engine::LogCapture capture;
  engine::Log::SetEnabled(false);
  engine::Log::Error("hidden");
  engine::Log::AlertF("Settings store flush failed ({0})", "disk is full");
  engine::Log::SetEnabled(true);
  engine::Log::SetOutput(std::move(before));
  EXPECT_EQ(printed, std::vector<std::string>{"Settings store flush failed (disk is full)"});
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST(LogTest, ACaptureHearsOnlyWhileItLives) {
  std::optional<engine::LogCapture> capture;
  capture.emplace();
  engine::Log::Info("one");
  capture.reset();
  engine::Log::Info("two");
  engine::LogCapture later;
  EXPECT_TRUE(later.Lines().empty());
}

}  // namespace
