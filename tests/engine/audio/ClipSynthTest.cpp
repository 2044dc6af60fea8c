/*
 * Generates sounds at a requested length and measures the raw samples, with no playback involved.
 * A shared table of recipes feeds the tests that hold for every sound: length, loudness, range,
 * repeatability and difference from the others. The music and beat tests call the generators
 * directly, because they depend on seeds, phrase ends or note times. Loudness and sign changes
 * stand in for hearing a sound and its pitch.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;
using engine::ClipSynth;
using Samples = std::vector<float>;

// Gives generators with different parameters one shape, from seconds to samples, so a single loop
// can run them all.
struct Recipe {
  const char* name;
  std::function<Samples(float)> make;
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"Click", ClipSynth::Click},
      {"Coin", ClipSynth::Coin},
      {"Success", ClipSynth::Success},
      {"Failure", ClipSynth::Failure},
      {"Sweep", ClipSynth::Sweep},
      {"Chime", ClipSynth::Chime},
      {"Jump", ClipSynth::Jump},
      {"Tune0", [](float s) { return ClipSynth::Tune(0, s); }},
      {"Tune1", [](float s) { return ClipSynth::Tune(1, s); }},
      {"Groove0", [](float s) { return ClipSynth::Groove(0, s); }},
      {"Groove1", [](float s) { return ClipSynth::Groove(1, s); }},
      {"Beats",
       [](float s) {
         // At the 0.1 s length only the first note fits, which is enough for the loudness check to
         // hear something.
         return ClipSynth::Beats({{0.05f, 0}, {0.3f, 3}}, s);
       }},
  };
  return recipes;
}

// Adding 0.5 before the cast rounds to the nearest frame; a bare cast would lose one whenever the
// product lands just under a whole number.
int FramesOf(float seconds) { return static_cast<int>(seconds * AudioClip::kSampleRate + 0.5f); }

// Root mean square of the samples from one time to another, in seconds.
float Loudness(const Samples& samples, float from, float to) {
  const int first = FramesOf(from);
  // The end is cut to the samples present, but the start is not, so from must not be negative. An
  // empty stretch counts as silence, 0.
  const int last = std::min(FramesOf(to), static_cast<int>(samples.size()));
  double sum = 0.0;
  for (int i = first; i < last; ++i) sum += samples[i] * samples[i];
  return last > first ? static_cast<float>(std::sqrt(sum / (last - first))) : 0.0f;
}

// Expects a to hold samples and b to be at least as long, since a alone sets the loop and the
// divisor.
float MeanDifference(const Samples& a, const Samples& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return static_cast<float>(sum / static_cast<double>(a.size()));
}

// Sign changes per second over a stretch: higher for a higher pitch.
float Crossings(const Samples& samples, float from, float to) {
  int count = 0;
  // Starts one frame in because each sample is compared with the one before it. Nothing is
  // clamped, so the stretch must lie inside the samples.
  for (int i = FramesOf(from) + 1; i < FramesOf(to); ++i)
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++count;
  return static_cast<float>(count) / (to - from);
}

TEST(ClipSynthTest, EverySoundIsHeardAtTheLengthAskedWithinOneAndTheSameEachTime) {
  for (const float seconds : {0.1f, 1.1f}) {
    for (const Recipe& recipe : Recipes()) {
      SCOPED_TRACE(std::string(recipe.name) + " " + std::to_string(seconds));
      const Samples samples = recipe.make(seconds);
      ASSERT_EQ(samples.size(), static_cast<std::size_t>(FramesOf(seconds)));
      EXPECT_GT(Loudness(samples, 0.0f, seconds), 0.01f);
      EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 1.0f);
      EXPECT_GE(*std::min_element(samples.begin(), samples.end()), -1.0f);
      // A second call must match sample for sample, so no generator may carry state from one call
      // into the next.
      EXPECT_EQ(recipe.make(seconds), samples);
    }
  }
}

TEST(ClipSynthTest, NoTwoSoundsAreAlike) {
  constexpr float kSeconds = 1.0f;
  std::vector<Samples> made;
  for (const Recipe& recipe : Recipes()) made.push_back(recipe.make(kSeconds));
  // Starting b after a compares each pair once: 12 recipes give 66 pairs.
  for (std::size_t a = 0; a < made.size(); ++a)
    for (std::size_t b = a + 1; b < made.size(); ++b) {
      SCOPED_TRACE(std::string(Recipes()[a].name) + " and " + Recipes()[b].name);
      EXPECT_GT(MeanDifference(made[a], made[b]), 0.005f);
    }
}

// Background music loops: its last samples lead back into its first without a jump.
TEST(ClipSynthTest, MusicEndsOnTheEndOfAPhraseSoItLoopsWithoutAClick) {
  for (const float seconds : {74.0f, 81.0f, 112.0f, 128.0f}) {
    for (int seed = 0; seed < 3; ++seed) {
      SCOPED_TRACE(std::to_string(seconds) + " s, seed " + std::to_string(seed));
      for (const Samples& music : {ClipSynth::Tune(seed, seconds), ClipSynth::Groove(seed, seconds)})
        EXPECT_LT(Loudness(music, seconds - 0.01f, seconds), 0.002f);
    }
  }
}

TEST(ClipSynthTest, ASongsBeatsSoundAtItsNotesTimesPitchedByLane) {
  const Samples song = ClipSynth::Beats({{1.0f, 0}, {2.0f, 3}, {3.5f, 1}}, 4.0f);
  for (const float note : {1.0f, 2.0f, 3.5f}) {
    SCOPED_TRACE(note);
    // The quiet window before a note can hold the tail of the previous one: for the note at 2.0 it
    // covers 1.7 to 1.95 s.
    EXPECT_GT(Loudness(song, note, note + 0.05f), 10.0f * Loudness(song, note - 0.3f, note - 0.05f));
  }
  EXPECT_LT(Loudness(song, 0.0f, 0.95f), 1e-6f);
  // Compares lane 3's note at 2 s with lane 0's at 1 s, each measured 50 ms after its start.
  EXPECT_GT(Crossings(song, 2.05f, 2.15f), 1.5f * Crossings(song, 1.05f, 1.15f));
}

TEST(ClipSynthTest, NotesPastTheSongsEndAreLeftOut) {
  // The first and last notes fall outside the one-second song; the middle one starts inside and is
  // cut off after 10 ms.
  const Samples song = ClipSynth::Beats({{-1.0f, 0}, {0.99f, 2}, {5.0f, 1}}, 1.0f);
  EXPECT_EQ(song.size(), static_cast<std::size_t>(FramesOf(1.0f)));
  EXPECT_LT(Loudness(song, 0.0f, 0.98f), 1e-6f);
  EXPECT_GT(Loudness(song, 0.99f, 1.0f), 0.01f);
}

}  // namespace
