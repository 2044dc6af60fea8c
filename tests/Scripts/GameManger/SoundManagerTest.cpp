/*
 * Drives a SoundManager over audio sources that record what they are asked to do, and checks which
 * clip starts on which source, when a playing clip is left alone and what is warned about when a
 * piece is missing. Wake builds the manager with its clips, mixer and sources and keeps pointers
 * to the background and effects sources. A test then calls the manager and reads back a source's
 * request list, the captured log or the mixer's values. Random picks are scripted through the
 * global random source, so a test that needs a certain clip queues its index before the call.
 */
#include "Scripts/GameManger/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;
using engine::LogLevel;

// Turns each recorded request into text such as "Play Street", or just "Stop" when it carries no
// clip, so that one comparison covers both the calls and their order.
std::vector<std::string> Requests(const AudioSource& source) {
  std::vector<std::string> seen;
  for (const auto& r : source.requests()) seen.push_back(r.what + (r.clip.empty() ? "" : " " + r.clip));
  return seen;
}

// A sound manager as the town sets it up: two sources, a mixer with both
// channels, a menu clip, two gameplay clips, two dance clips and effects.
class SoundManagerTest : public enginetest::EngineTest {
 protected:
  // The random source is global, so it is replaced for one test and set to null again in the
  // destructor; left in place, it would reach into later tests.
  SoundManagerTest() : random(std::make_shared<engine::ScriptedRandom>()) { engine::Random::SetSource(random); }
  ~SoundManagerTest() override { engine::Random::SetSource(nullptr); }

  engine::AudioClip* Clip(const std::string& name) {
    // The fixture owns the clips. Each sits behind its own unique_ptr, so the raw pointers given
    // to the manager stay valid when the vector grows.
    clips.push_back(std::make_unique<engine::AudioClip>(name, 60.0f));
    return clips.back().get();
  }

  SoundManager* Wake(bool withDanceSource = false) {
    mixer.Expose("BGVolume");
    mixer.Expose("MusicVolume");
    // The batch stays open until the function returns, so the manager wakes with its fields
    // already filled in. Without it, waking would find no dance source even when the scene has
    // one.
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("SoundManager");
    background = object->AddComponent<AudioSource>();
    effects = object->AddComponent<AudioSource>();
    auto* sound = object->AddComponent<SoundManager>();
    sound->sound_source = background;
    sound->music_source = effects;
    sound->mixer = &mixer;
    sound->BGMenu = Clip("Menu");
    sound->BGGamePlay = {Clip("Street"), Clip("Night")};
    sound->DanceMusicClips = {Clip("Disco"), Clip("Funk")};
    sound->danceClips[MusicTrack::BreakIt] = Clip("BreakIt");
    sound->musicClips[MusicSoundType::click] = Clip("Click");
    // Set while the batch is still open, so that waking sees it.
    if (withDanceSource) sound->danceMusicSource = object->AddComponent<AudioSource>();
    return sound;
  }

  std::shared_ptr<engine::ScriptedRandom> random;
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  engine::AudioMixer mixer;
  AudioSource* background = nullptr;
  AudioSource* effects = nullptr;
};

TEST_F(SoundManagerTest, WakingAddsALoopingDanceSourceOnlyWhenTheSceneSetNone) {
  SoundManager* sound = Wake();
  ASSERT_TRUE(sound->danceMusicSource);
  EXPECT_TRUE(sound->danceMusicSource->loop);
  EXPECT_FALSE(sound->danceMusicSource->playOnAwake);
  EXPECT_EQ(sound->danceMusicSource->outputGroup, "BGVolume");  // the music switch mutes songs too
  // The two sources from Wake and the one added on waking.
  EXPECT_EQ(sound->gameObject()->GetComponents<AudioSource>().size(), 3u);
  EXPECT_EQ(sound->stateBG, 0);
  EXPECT_EQ(sound->stateMusic, 0);
  EXPECT_EQ(sound->lastBgType, BGSoundType::Menu);
}

TEST_F(SoundManagerTest, ASceneDanceSourceIsKept) {
  SoundManager* sound = Wake(true);
  // Again three, but here Wake added the third; a fourth would mean that the manager had made its
  // own. The loop flag still being off shows that the scene's settings are not overwritten.
  EXPECT_EQ(sound->gameObject()->GetComponents<AudioSource>().size(), 3u);
  EXPECT_FALSE(sound->danceMusicSource->loop);
}

// Holds one switch as pointers to members, so that the same test body can flip either channel and
// read the state that belongs to it.
struct MixerCase {
  const char* parameter;
  int (SoundManager::*change)();
  int SoundManager::*state;
};

class MixerSwitchTest : public SoundManagerTest, public ::testing::WithParamInterface<MixerCase> {};

TEST_P(MixerSwitchTest, EachSwitchMutesThenRestoresItsChannel) {
  SoundManager* sound = Wake();
  const MixerCase& c = GetParam();
  // The method returns the new state: 1 is muted at -80 dB, 0 is back at 0 dB.
  EXPECT_EQ((sound->*c.change)(), 1);
  EXPECT_EQ(sound->*c.state, 1);
  // Starts at a value that neither outcome has, so a read that wrote nothing could not pass as
  // -80.
  float db = 1;
  ASSERT_TRUE(mixer.GetFloat(c.parameter, db));
  EXPECT_EQ(db, -80.0f);
  EXPECT_EQ((sound->*c.change)(), 0);
  ASSERT_TRUE(mixer.GetFloat(c.parameter, db));
  EXPECT_EQ(db, 0.0f);
  // One write for each flip, so waking has written nothing to the mixer.
  EXPECT_EQ(mixer.sets().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Channels, MixerSwitchTest,
                         ::testing::Values(MixerCase{"BGVolume", &SoundManager::ChangeMixerBG, &SoundManager::stateBG},
                                           MixerCase{"MusicVolume", &SoundManager::ChangeMixerMusic,
                                                     &SoundManager::stateMusic}),
                         [](const auto& info) { return std::string(info.param.parameter); });

TEST_F(SoundManagerTest, EveryGameplayKindPlaysTheFirstGameplayClipWithoutRestarting) {
  SoundManager* sound = Wake();
  // Four calls leave one request: Arcade, CarAuto and CLUB all lead to Street, the first gameplay
  // clip, and a clip that already plays is not started again. lastBgType still follows the latest
  // call.
  sound->PlayBg(BGSoundType::Arcade);
  sound->PlayBg(BGSoundType::Arcade);
  sound->PlayBg(BGSoundType::CarAuto);
  sound->PlayBg(BGSoundType::CLUB);
  EXPECT_EQ(Requests(*background), (std::vector<std::string>{"Play Street"}));
  EXPECT_TRUE(background->loop);
  EXPECT_EQ(sound->lastBgType, BGSoundType::CLUB);
  EXPECT_FALSE(sound->isMenuPlaying);

  sound->PlayBg(BGSoundType::Menu);
  EXPECT_EQ(Requests(*background), (std::vector<std::string>{"Play Street", "Play Menu"}));
  EXPECT_TRUE(sound->isMenuPlaying);
}

TEST_F(SoundManagerTest, ABackgroundKindWithoutAClipWarns) {
  SoundManager* sound = Wake();
  sound->BGGamePlay.clear();
  sound->PlayBg(BGSoundType::CarAuto);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound clip is null for BGSoundType: CarAuto"));
  EXPECT_TRUE(background->requests().empty());
}

TEST_F(SoundManagerTest, AnEmoteDanceReplacesTheBackgroundWithARandomDanceClip) {
  SoundManager* sound = Wake();
  // Index 1 of {Disco, Funk} picks Funk.
  random->QueueInts({1});
  sound->PlayDanceMusic();
  EXPECT_EQ(Requests(*background), (std::vector<std::string>{"Stop", "Play Funk"}));
  EXPECT_TRUE(background->loop);

  sound->DanceMusicClips.clear();
  sound->PlayDanceMusic();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No dance music clips assigned in SoundManager."));
  // Still the two requests of the first call: with no clips the background is neither stopped nor
  // restarted.
  EXPECT_EQ(background->requests().size(), 2u);
}

TEST_F(SoundManagerTest, ADanceShowStartsItsTrackStopsAndResumesTheMenuFromItsStart) {
  SoundManager* sound = Wake();
  AudioSource& dance = *sound->danceMusicSource;
  sound->PlayDanceMusic(MusicTrack::BreakIt);
  EXPECT_EQ(Requests(dance), (std::vector<std::string>{"Play BreakIt"}));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Stopped previous dance music."));

  // Unlike PlayBg, asking for the same track again stops it and starts it over.
  sound->PlayDanceMusic(MusicTrack::BreakIt);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Stopped previous dance music."));
  EXPECT_EQ(Requests(dance), (std::vector<std::string>{"Play BreakIt", "Stop BreakIt", "Play BreakIt"}));

  sound->StopDanceMusicAndResumeBG();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Dance music stopped."));
  EXPECT_FALSE(dance.isPlaying());
  // No background kind was asked for in this test; Menu is what lastBgType holds from waking.
  EXPECT_EQ(Requests(*background), (std::vector<std::string>{"Stop", "Play Menu"}));
  EXPECT_TRUE(background->isPlaying());
  EXPECT_EQ(background->time(), 0.0f);
}

TEST_F(SoundManagerTest, ATrackWithoutItsClipFallsBackToARandomDanceClipOrNothing) {
  SoundManager* sound = Wake();
  sound->danceClips.clear();
  // With no entry for BreakIt the pick comes from DanceMusicClips, where index 0 is Disco.
  random->QueueInts({0});
  EXPECT_EQ(sound->GetMusicClip(MusicTrack::BreakIt)->Name(), "Disco");
  sound->DanceMusicClips.clear();
  // Now that list is empty as well, so there is no clip to play and the dance source gets no
  // request.
  sound->PlayDanceMusic(MusicTrack::BreakIt);
  EXPECT_TRUE(sound->danceMusicSource->requests().empty());
}

TEST_F(SoundManagerTest, EffectsPlayOnceOverWhatPlaysAndUnmappedOnesAreSilent) {
  SoundManager* sound = Wake();
  sound->PlayMusic(MusicSoundType::click);
  sound->PlayMusic(MusicSoundType::click);
  // Jump has no entry in musicClips, so this call leaves no request, while the two clicks each
  // leave one.
  sound->PlayMusic(MusicSoundType::Jump);
  EXPECT_EQ(Requests(*effects), (std::vector<std::string>{"PlayOneShot Click", "PlayOneShot Click"}));
}

// The scene may leave a source unset: the call is skipped with a warning.
TEST_F(SoundManagerTest, MissingSourcesAreWarnedAndSkipped) {
  SoundManager* sound = Wake();
  sound->sound_source = nullptr;
  sound->music_source = nullptr;
  sound->PlayMusic(MusicSoundType::click);
  sound->PlayBg(BGSoundType::Arcade);
  sound->PlayDanceMusic();
  sound->StopDanceMusicAndResumeBG();
  // Four calls give five warnings: PlayMusic reports music_source once, and the three background
  // calls report sound_source four times, so one of them meets the missing source twice. The
  // comparison is exact, so a changed number of checks shows up here.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"SoundManager has no music_source", "SoundManager has no sound_source",
                                      "SoundManager has no sound_source", "SoundManager has no sound_source",
                                      "SoundManager has no sound_source"}));
}

TEST_F(SoundManagerTest, WithoutAMixerTheSwitchStillFlipsAndWarns) {
  SoundManager* sound = Wake();
  sound->mixer = nullptr;
  EXPECT_EQ(sound->ChangeMixerMusic(), 1);
  EXPECT_EQ(sound->ChangeMixerMusic(), 0);
  // One warning for each flip; the state changes whether or not there is a mixer to write to.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundManager has no mixer"));
}

}  // namespace
