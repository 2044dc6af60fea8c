/*
 * Plays clips on audio sources in a simulated world, steps fixed frames, and checks the clock and
 * request record each source keeps. The mixer test needs no world: it writes and reads decibel
 * values by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioTest : public enginetest::EngineTest {};

TEST_F(AudioTest, ASourceKeepsTimeStopsAtTheEndAndLoopsWhenAsked) {
  engine::AudioClip song("song", 1.0f);
  auto* source = world().CreateObject("music")->AddComponent<engine::AudioSource>();
  source->SetClip(&song);
  source->Play();
  // 25 frames of 0.02 s make 0.5 s, half of the one-second clip.
  Frames(25, 0.02);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  // Now 1.1 s have passed, so the clip that does not loop has run out.
  Frames(30, 0.02);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  // 60 frames make 1.2 s, which wraps once and leaves 0.2 s.
  Frames(60, 0.02);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndAreRecorded) {
  engine::AudioClip click("click", 0.1f);
  auto* source = world().CreateObject("sfx")->AddComponent<engine::AudioSource>();
  source->volume = 0.5f;
  source->PlayOneShot(&click, 0.5f);
  // The null clip is dropped without a record, so one request remains below.
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(source->isPlaying());
  Frames(6, 0.02);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(source->requests().size(), 1u);
  EXPECT_EQ(source->requests()[0].what, "PlayOneShot");
  EXPECT_EQ(source->requests()[0].clip, "click");
  // Source volume times shot volume: 0.5 x 0.5.
  EXPECT_EQ(source->requests()[0].volume, 0.25f);
}

TEST_F(AudioTest, TheMixerSetsOnlyExposedParameters) {
  engine::AudioMixer mixer;
  mixer.Expose("BGVolume");
  mixer.Expose("MusicVolume");
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
  EXPECT_FALSE(mixer.SetFloat("Master", -80.0f));
  float db = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_EQ(db, -80.0f);
  // Exposed but not yet set, it reads 0 dB and overwrites the -80 left in db.
  EXPECT_TRUE(mixer.GetFloat("BGVolume", db));
  EXPECT_EQ(db, 0.0f);
  EXPECT_FALSE(mixer.GetFloat("Master", db));
  ASSERT_EQ(mixer.sets().size(), 1u);
  EXPECT_EQ(mixer.sets()[0].name, "MusicVolume");
}

}  // namespace
