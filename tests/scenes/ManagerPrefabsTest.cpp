/*
 * Checks the sounds the game has once it reaches the town, both with a mixer installed and
 * headless. Each test calls StartTown once, which boots the real scenes and hands back the live
 * SoundManager. From there the tests either read the clips' samples directly or pull mixed audio
 * through Peak. The audio output and settings store are global, so the fixture installs its own
 * and clears them again afterwards.
 */
#include "scenes/ManagerPrefabs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/SceneCatalog.h"
#include "support/EngineFixture.h"
#include "support/TownStart.h"

namespace {

using engine::AudioClip;

// The town as the game starts it, with sound on or headless.
class ManagerPrefabsSoundTest : public enginetest::EngineTest {
 protected:
  // The body runs before the members and the base class are destroyed, so neither global is left
  // pointing at a dead mixer or store while the engine shuts down.
  ~ManagerPrefabsSoundTest() override {
    engine::AudioOutput::Install(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  SoundManager& StartTown(bool soundOn) {
    // Must come before the scenes load: without an output the clips end up with no samples, which
    // the headless test relies on.
    if (soundOn) engine::AudioOutput::Install(&mixer);
    engine::SettingsStore::SetCurrent(&store);
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
    enginetest::ReachTheTown(engine, [this] { Frame(); });
    return *SoundManager::Instance();
  }

  static std::vector<const AudioClip*> ClipsOf(const SoundManager& sound) {
    std::vector<const AudioClip*> clips = {sound.BGMenu.Get()};
    for (const auto& clip : sound.BGGamePlay) clips.push_back(clip.Get());
    for (const auto& clip : sound.DanceMusicClips) clips.push_back(clip.Get());
    for (const auto& [track, clip] : sound.danceClips) clips.push_back(clip.Get());
    for (const auto& [type, clip] : sound.musicClips) clips.push_back(clip.Get());
    return clips;
  }

  // The loudest sample of the next frames.
  float Peak(int frames) {
    // Two floats per frame, left and right interleaved, so 4800 frames need 9600 floats. Mixing
    // moves playback on, so successive calls hear successive stretches of sound.
    std::vector<float> stereo(2 * frames);
    mixer.Mix(stereo.data(), frames);
    float peak = 0.0f;
    for (float sample : stereo) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  engine::SoftwareMixer mixer;
  engine::MemorySettingsStore store;
};

TEST_F(ManagerPrefabsSoundTest, WithSoundOnEveryClipTheGameNamesIsMadeAtItsLengthAndNoTwoAreAlike) {
  const std::vector<const AudioClip*> clips = ClipsOf(StartTown(true));
  ASSERT_EQ(clips.size(), 13u);
  for (std::size_t a = 0; a < clips.size(); ++a) {
    SCOPED_TRACE(clips[a]->Name());
    ASSERT_TRUE(clips[a]->samples());
    const std::vector<float>& samples = *clips[a]->samples();
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(clips[a]->frames()));
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    // Starting at a + 1 compares each pair once and never a clip with itself.
    for (std::size_t b = a + 1; b < clips.size(); ++b) EXPECT_NE(*clips[a]->samples(), *clips[b]->samples());
  }
}

TEST_F(ManagerPrefabsSoundTest, TheDanceSongBeatsOnEveryNoteOfItsChart) {
  const SoundManager& sound = StartTown(true);
  const std::vector<float>& song = *sound.danceClips.at(MusicTrack::BreakIt)->samples();
  const auto loudness = [&](float from) {
    double sum = 0.0;
    const int first = static_cast<int>(from * AudioClip::kSampleRate);
    // Sums the squares over a fortieth of a second: a Time of 2.0 starts at sample 2 * kSampleRate
    // and covers the next 25 ms. The index is unchecked, so that window must lie inside the song.
    for (int i = first; i < first + AudioClip::kSampleRate / 40; ++i) sum += song[i] * song[i];
    return sum;
  };
  const auto chart = GameManager::Instance()->RawTrackMusicData->GetChart(MusicTrack::BreakIt);
  ASSERT_FALSE(chart.empty());
  EXPECT_LT(loudness(0.0f), 1e-9);
  for (const RawTrackMusicData& row : chart) {
    SCOPED_TRACE(row.NoteId);
    EXPECT_GT(loudness(row.Time), 1e-3);
  }
}

TEST_F(ManagerPrefabsSoundTest, TheMenuMusicPlaysUntilItsChannelIsMutedAndEffectsFollowTheirOwn) {
  SoundManager& sound = StartTown(true);
  EXPECT_GT(Peak(4800), 0.01f);
  sound.ChangeMixerBG();
  EXPECT_EQ(Peak(4800), 0.0f);
  // The background is already silent here, so the peak that follows can only come from the click.
  sound.PlayMusic(MusicSoundType::click);
  EXPECT_GT(Peak(480), 0.01f);
  sound.ChangeMixerMusic();
  sound.PlayMusic(MusicSoundType::click);
  // Exactly zero also requires any tail of the first click to be muted, not just the new one.
  EXPECT_EQ(Peak(480), 0.0f);
}

TEST_F(ManagerPrefabsSoundTest, HeadlessNoClipIsMade) {
  for (const AudioClip* clip : ClipsOf(StartTown(false))) EXPECT_FALSE(clip->samples()) << clip->Name();
}

}  // namespace
