/*
 * Opens the audio device under a driver picked by environment variable and checks that its mixer
 * is the current output only while the device lives. SDL reads the variable when audio is opened,
 * so it must be set before Open. The last test needs no device and fills a plain buffer straight
 * from a mixer.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::AudioOutput;
using engine::SdlAudioDevice;

// Runs with the audio driver named, as a machine with no sound card would.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  SdlAudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SdlAudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioDeviceTest, AnOpenDeviceIsTheGamesOutputUntilItCloses) {
  std::string problem;
  auto device = SdlAudioDevice::Open(problem);
  ASSERT_TRUE(device) << problem;
  EXPECT_EQ(AudioOutput::Current(), &device->mixer());
  device.reset();
  EXPECT_EQ(AudioOutput::Current(), nullptr);
}

TEST_F(SdlAudioDeviceTest, WithNoDriverThereIsNoDeviceAndOneReason) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string problem;
  EXPECT_FALSE(SdlAudioDevice::Open(problem));
  EXPECT_THAT(problem, ::testing::StartsWith("no audio driver ("));
  EXPECT_EQ(AudioOutput::Current(), nullptr);
}

TEST_F(SdlAudioDeviceTest, ABufferOfBytesIsFilledWithThatManyStereoFrames) {
  engine::SoftwareMixer mixer;
  auto samples = std::make_shared<const std::vector<float>>(std::vector<float>{0.5f, 0.25f, -0.5f});
  mixer.Play({1, samples, 1.0f, false, true, ""});
  std::vector<float> buffer(8, 9.0f);  // four frames
  // The length is in bytes: 3 frames of 2 floats are 24 of the buffer's 32. Each mono sample goes
  // to both sides, and the fourth frame must keep its 9s.
  SdlAudioDevice::Fill(mixer, reinterpret_cast<Uint8*>(buffer.data()), 3 * 2 * sizeof(float));
  EXPECT_THAT(buffer, ::testing::ElementsAre(0.5f, 0.5f, 0.25f, 0.25f, -0.5f, -0.5f, 9.0f, 9.0f));
}

}  // namespace
