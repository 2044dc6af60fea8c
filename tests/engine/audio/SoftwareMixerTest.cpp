/*
 * Mixes voices from audio sources into stereo buffers and compares the output frame by frame. The
 * fixture installs its mixer as the output, so Play, PlayOneShot and Stop on a source reach that
 * mixer, and a later call to Mix produces the sound. Each Mix call moves the voices on, so the
 * order and size of the calls decide which samples an assertion sees. Clips are built from short
 * sample lists whose sums can be worked out by hand. The last test runs mixing and playing on
 * separate threads.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

// A mixer installed as the game's output, and clips made from given samples.
class SoftwareMixerTest : public enginetest::EngineTest {
 protected:
  SoftwareMixerTest() { engine::AudioOutput::Install(&mixer); }
  // Runs before the members and the base class are destroyed, so the installed output never points
  // at a mixer that is gone.
  ~SoftwareMixerTest() override { engine::AudioOutput::Install(nullptr); }

  AudioClip* Clip(std::vector<float> samples) {
    // The length follows from the sample count, read before the samples are moved away. Each clip
    // sits behind its own pointer, so addresses already handed out stay valid as the vector grows.
    clips.push_back(std::make_unique<AudioClip>("clip", static_cast<float>(samples.size()) / AudioClip::kSampleRate));
    clips.back()->SetSamples(std::move(samples));
    return clips.back().get();
  }

  AudioSource* Source(const std::string& group = "") {
    auto* source = world().CreateObject("source")->AddComponent<AudioSource>();
    source->outputGroup = group;
    return source;
  }

  // The left channel of the next frames; the right is checked to match it.
  std::vector<float> Mix(int frames) {
    // Samples are interleaved, left then right, so each frame takes two floats.
    std::vector<float> stereo(2 * frames);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
      left.push_back(stereo[2 * i]);
    }
    return left;
  }

  engine::SoftwareMixer mixer;
  std::vector<std::unique_ptr<AudioClip>> clips;
};

TEST_F(SoftwareMixerTest, AVoiceMixesItsSamplesAtItsVolumeOnBothChannels) {
  AudioSource* source = Source();
  source->SetClip(Clip({0.2f, -0.4f, 0.8f, 0.6f}));
  source->volume = 0.5f;
  source->Play();
  EXPECT_THAT(Mix(4), ElementsAreArray({0.1f, -0.2f, 0.4f, 0.3f}));
}

TEST_F(SoftwareMixerTest, AGroupsDecibelsScaleOnlyTheSourcesThatFollowIt) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1 and -6 dB gives about 0.501. At -80 dB the formula
  // gives 0.0001, which is within the tolerance around zero.
  const Case cases[] = {{0.0f, 1.0f}, {-6.0f, 0.501f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-100.0f, 0.0f}};
  engine::AudioMixer groups;
  groups.Expose("BGVolume");
  // Eight samples match the eight frames mixed each time, so every one-shot ends before the next
  // is measured.
  AudioClip* ones = Clip(std::vector<float>(8, 0.5f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decibels);
    groups.SetFloat("BGVolume", c.decibels);
    AudioSource* followed = Source("BGVolume");
    followed->PlayOneShot(ones);
    EXPECT_THAT(Mix(8), Each(FloatNear(0.5f * c.gain, 1e-3f)));
    // This group was not exposed, so its source plays at full gain whatever BGVolume is.
    AudioSource* free = Source("MusicVolume");
    free->PlayOneShot(ones);
    EXPECT_THAT(Mix(8), Each(FloatNear(0.5f, 1e-6f)));
  }
}

TEST_F(SoftwareMixerTest, ALoopingVoiceWrapsAndOneTimeVoicesEndAndFreeTheirPlace) {
  AudioSource* music = Source();
  music->SetClip(Clip({0.1f, 0.2f, 0.3f}));
  music->loop = true;
  music->Play();
  AudioSource* once = Source();
  once->SetClip(Clip({0.01f, 0.02f, 0.03f}));
  once->Play();
  Source()->PlayOneShot(Clip({0.5f, 0.5f}));
  // Frame 0 sums all three voices, 0.1 + 0.01 + 0.5 = 0.61. The one-shot ends after two frames and
  // the single clip after three, leaving the loop to wrap alone.
  EXPECT_THAT(Mix(7), Pointwise(FloatNear(1e-6f), {0.61f, 0.72f, 0.33f, 0.1f, 0.2f, 0.3f, 0.1f}));
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST_F(SoftwareMixerTest, PlayRestartsTheSourcesClipBesideItsOneShotsAndStopFadesThemAllOut) {
  constexpr int kFade = engine::SoftwareMixer::kFadeFrames;
  AudioSource* source = Source();
  // The clips must outlast the few plain frames and both fades, or voices would end by themselves
  // and hide what Play and Stop do.
  source->SetClip(Clip(std::vector<float>(1000, 0.25f)));
  source->Play();
  source->PlayOneShot(Clip(std::vector<float>(1000, 0.125f)));
  Mix(4);
  source->Play();
  // The first frame holds the old voice still at full level, the new one and the one-shot: 0.25 +
  // 0.25 + 0.125.
  EXPECT_EQ(Mix(kFade).front(), 0.625f) << "the replaced voice fades out beside the new one";
  // With the old voice gone, 0.25 + 0.125 remains, so Play left the one-shot alone.
  EXPECT_THAT(Mix(2), Each(FloatNear(0.375f, 1e-6f)));
  EXPECT_EQ(mixer.VoiceCount(), 2u);
  source->Stop();
  const std::vector<float> fading = Mix(kFade);
  EXPECT_FLOAT_EQ(fading.front(), 0.375f);
  // Sorted when read backwards means the level never rises during the fade.
  EXPECT_TRUE(std::is_sorted(fading.rbegin(), fading.rend()));
  EXPECT_LT(fading.back(), 0.375f * 2.0f / kFade);
  EXPECT_THAT(Mix(2), Each(0.0f));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(SoftwareMixerTest, ADisabledOrMutedSourceIsSilent) {
  AudioClip* clip = Clip(std::vector<float>(16, 0.5f));
  AudioSource* disabled = Source();
  disabled->SetClip(clip);
  disabled->loop = true;
  disabled->Play();
  // Deactivated after Play, so a voice already handed to the mixer has to fall silent too.
  disabled->gameObject()->SetActive(false);
  AudioSource* muted = Source();
  muted->mute = true;
  muted->PlayOneShot(clip);
  EXPECT_THAT(Mix(4), Each(0.0f));
}

TEST_F(SoftwareMixerTest, ManyLoudVoicesStayWithinOne) {
  AudioClip* loud = Clip({0.9f, -0.9f, 0.9f, -0.9f});
  for (std::size_t i = 0; i < engine::SoftwareMixer::kMaxVoices + 8; ++i) Source()->PlayOneShot(loud);
  // The sum goes far beyond 1 and is held at the limits. The clip is four samples long, so these
  // frames also finish every voice.
  EXPECT_THAT(Mix(4), ElementsAreArray({1.0f, -1.0f, 1.0f, -1.0f}));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(SoftwareMixerTest, WhenVoicesRunOutTheOldestOneShotsMakeRoomAndTheMusicPlaysOn) {
  AudioSource* music = Source();
  music->SetClip(Clip(std::vector<float>(8, 0.25f)));
  music->loop = true;
  music->Play();
  AudioClip* blip = Clip(std::vector<float>(8, 0.001f));
  for (std::size_t i = 0; i < engine::SoftwareMixer::kMaxVoices + 8; ++i) Source()->PlayOneShot(blip);
  // The music holds one place and blips fill the rest. Had the music been pushed out, the sum
  // would lack its 0.25.
  const float allVoices = 0.25f + 0.001f * static_cast<float>(engine::SoftwareMixer::kMaxVoices - 1);
  EXPECT_THAT(Mix(1), Each(FloatNear(allVoices, 1e-5f)));
  EXPECT_EQ(mixer.VoiceCount(), engine::SoftwareMixer::kMaxVoices);
}

TEST_F(SoftwareMixerTest, HeadlessASourceHandsNothingOnAndAClipWithoutSamplesIsSkipped) {
  // A sound played with no output is lost, not queued: installing the mixer again does not bring
  // it back.
  engine::AudioOutput::Install(nullptr);
  Source()->PlayOneShot(Clip({0.5f}));
  engine::AudioOutput::Install(&mixer);
  AudioClip unsynthesised("quiet", 1.0f);
  Source()->PlayOneShot(&unsynthesised);
  EXPECT_THAT(Mix(1), Each(0.0f));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// The audio device calls Mix on its own thread while the game starts and stops sounds.
TEST_F(SoftwareMixerTest, CommandsFromTheGameThreadReachTheAudioThread) {
  constexpr int kRounds = 2000;
  AudioClip* clip = Clip(std::vector<float>(64, 0.25f));
  AudioSource* source = Source();
  source->SetClip(clip);
  source->loop = true;
  // This thread mixes into its own buffer, so the mixer, with the clip it reads, is what the two
  // threads share.
  std::thread audio([&] {
    std::vector<float> stereo(2 * 32);
    for (int i = 0; i < kRounds; ++i) mixer.Mix(stereo.data(), 32);
  });
  for (int i = 0; i < kRounds; ++i) {
    source->Play();
    source->PlayOneShot(clip);
    source->Stop();
  }
  // Comes after the final Stop, so this looping voice is the one that must survive.
  source->Play();
  audio.join();
  std::vector<float> heard;
  // Starts only after the first audio thread has joined, so two threads never mix at once. Joining
  // this one in turn makes heard ready to read here.
  std::thread last([&] {
    Mix(engine::SoftwareMixer::kFadeFrames);  // what was stopped last fades out
    heard = Mix(4);
  });
  last.join();
  EXPECT_THAT(heard, Each(FloatNear(0.25f, 1e-6f)));
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}

}  // namespace
