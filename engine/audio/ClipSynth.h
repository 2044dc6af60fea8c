#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The game's sounds made in code, as mono samples at AudioClip::kSampleRate,
// each exactly the length asked for. The same call always gives the same
// samples: noise comes from its own seeded generator, never engine::Random.
class ClipSynth {
 public:
  // A note of a song's chart: when, in seconds, and on which of four lanes (0 to 3).
  struct Note {
    float time;
    int lane;
  };

  // A bright tick.
  static std::vector<float> Click(float seconds);
  // Two quick high notes, the second higher.
  static std::vector<float> Coin(float seconds);
  // A rising major arpeggio.
  static std::vector<float> Success(float seconds);
  // Falling minor notes, buzzing.
  static std::vector<float> Failure(float seconds);
  // A swish of noise.
  static std::vector<float> Sweep(float seconds);
  // A shower of bell tones.
  static std::vector<float> Chime(float seconds);
  // A pitch rising fast.
  static std::vector<float> Jump(float seconds);
  // Calm chords with an arpeggio, repeating; the seed picks key and tempo.
  static std::vector<float> Tune(int seed, float seconds);
  // Kick, hat and bass, repeating; the seed picks tempo and key.
  static std::vector<float> Groove(int seed, float seconds);
  // A thump and a tone at each note, pitched by its lane, so a chart can be played by ear.
  static std::vector<float> Beats(const std::vector<Note>& notes, float seconds);

 private:
  static std::vector<float> Silence(float seconds);
  // Adds a decaying note; harmonics 0 is a pure sine, 1 is buzzy.
  static void AddNote(std::vector<float>& out, float start, float duration, float hz, float amplitude,
                      float harmonics = 0.0f);
  static void AddKick(std::vector<float>& out, float start, float amplitude);
  static void AddNoise(std::vector<float>& out, float start, float duration, float amplitude, std::uint32_t seed);
  // Adds the sound, scaled, from that frame on.
  static void Lay(std::vector<float>& out, const std::vector<float>& sound, int first, float scale);
  // The phrase length nearest the wanted one that fits a whole number of times in seconds,
  // so a looping clip wraps where its phrase does.
  static float PhraseFitting(float wanted, float seconds);
  // The phrase repeated to fill frames.
  static std::vector<float> Tile(const std::vector<float>& phrase, float seconds);
  // Hz of a note that many semitones from A4.
  static float Pitch(int semitones);
};

}  // namespace engine
