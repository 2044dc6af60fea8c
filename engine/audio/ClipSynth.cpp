/*
 * Builds each sound by summing notes, kicks and noise into a silent buffer or by computing its
 * samples directly. The Add helpers and Lay add to what is there and drop whatever runs past the
 * end, so parts may overlap. Nothing limits the sum, so parts that sound together need small
 * amplitudes. Tune and Groove make one phrase and tile it over the clip.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kAttack = 0.004f;  // seconds: long enough that no note starts with a click

// Rounds to the nearest frame and turns negative times into 0; 0.5 seconds is 24000 frames.
int FramesOf(float seconds) { return std::max(0, static_cast<int>(seconds * kRate + 0.5f)); }

// xorshift32: a fixed sequence per seed.
float NextNoise(std::uint32_t& state) {
  // A state of zero would stay zero for ever, so callers start from a non-zero one.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the 32-bit range onto -1 to 1.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

std::vector<float> ClipSynth::Silence(float seconds) { return std::vector<float>(FramesOf(seconds), 0.0f); }

// Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220.
float ClipSynth::Pitch(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

void ClipSynth::AddNote(std::vector<float>& out, float start, float duration, float hz, float amplitude,
                        float harmonics) {
  const int first = FramesOf(start);
  const int count = FramesOf(duration);
  // Scaled by the duration, so a note has decayed to under 1% at its end whether short or long;
  // the floor keeps the rate finite for tiny durations.
  const float decay = 5.0f / std::max(duration, 0.01f);
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A short ramp up, the decay, and a straight line down to zero so the note does not end with a
    // click.
    const float envelope = std::min(1.0f, t / kAttack) * std::exp(-decay * t) * (1.0f - t / duration);
    const float phase = kTwoPi * hz * t;
    const float wave = std::sin(phase) + harmonics * (std::sin(2.0f * phase) / 2.0f + std::sin(3.0f * phase) / 3.0f);
    out[first + i] += amplitude * envelope * wave;
  }
}

void ClipSynth::AddKick(std::vector<float>& out, float start, float amplitude) {
  constexpr float kLength = 0.18f;
  const int first = FramesOf(start);
  float phase = 0.0f;
  for (int i = 0; i < FramesOf(kLength) && first + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The frequency sinks from 160 Hz towards 50, so the phase is summed sample by sample;
    // multiplying the current frequency by t would bend the pitch wrongly.
    phase += kTwoPi * (50.0f + 110.0f * std::exp(-30.0f * t)) / kRate;
    out[first + i] += amplitude * std::min(1.0f, t / kAttack) * std::exp(-22.0f * t) * std::sin(phase);
  }
}

void ClipSynth::AddNoise(std::vector<float>& out, float start, float duration, float amplitude, std::uint32_t seed) {
  const int first = FramesOf(start);
  const int count = FramesOf(duration);
  // The low bit keeps the state non-zero even for seed 0. An even seed and the odd one after it
  // therefore give the same noise.
  std::uint32_t state = seed | 1u;
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
    const float left = 1.0f - static_cast<float>(i) / static_cast<float>(count);
    out[first + i] += amplitude * left * left * NextNoise(state);
  }
}

std::vector<float> ClipSynth::Tile(const std::vector<float>& phrase, float seconds) {
  std::vector<float> out = Silence(seconds);
  // An empty phrase would make the step below zero and the loop endless.
  if (phrase.empty()) return out;
  for (std::size_t at = 0; at < out.size(); at += phrase.size())
    std::copy_n(phrase.begin(), std::min(phrase.size(), out.size() - at),
                out.begin() + static_cast<std::ptrdiff_t>(at));
  return out;
}

float ClipSynth::PhraseFitting(float wanted, float seconds) {
  // For 8 wanted in 30 seconds, 3.75 rounds to 4 phrases of 7.5. The minimum of one avoids
  // dividing by zero when the clip is much shorter than the phrase.
  return seconds / std::max(1.0f, std::round(seconds / wanted));
}

std::vector<float> ClipSynth::Click(float seconds) {
  std::vector<float> out = Silence(seconds);
  // Lengths are capped at the clip's, so the fades finish inside it instead of being cut off.
  AddNoise(out, 0.0f, std::min(seconds, 0.012f), 0.35f, 7u);
  AddNote(out, 0.0f, std::min(seconds, 0.05f), 2200.0f, 0.4f);
  return out;
}

std::vector<float> ClipSynth::Coin(float seconds) {
  std::vector<float> out = Silence(seconds);
  // In a short clip the first note takes a third at most, leaving the second room to ring.
  const float step = std::min(0.08f, seconds / 3.0f);
  AddNote(out, 0.0f, step, Pitch(14), 0.3f, 0.6f);            // B5
  AddNote(out, step, seconds - step, Pitch(19), 0.3f, 0.6f);  // E6
  return out;
}

std::vector<float> ClipSynth::Success(float seconds) {
  std::vector<float> out = Silence(seconds);
  constexpr int kArpeggio[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  // Notes start a sixth of the clip apart and ring to its end, so the last enters halfway and all
  // four overlap from there.
  const float step = seconds / 6.0f;
  for (int i = 0; i < 4; ++i) {
    const float start = step * static_cast<float>(i);
    AddNote(out, start, seconds - start, Pitch(kArpeggio[i]), 0.18f, 0.3f);
  }
  return out;
}

std::vector<float> ClipSynth::Failure(float seconds) {
  std::vector<float> out = Silence(seconds);
  constexpr int kFall[] = {-2, -6, -9};  // G4 Eb4 C4
  const float step = seconds / 4.0f;
  for (int i = 0; i < 3; ++i) {
    const float start = step * static_cast<float>(i);
    // The last note fills the remaining half of the clip.
    const float length = i == 2 ? seconds - start : step;
    // Sounded an octave below the notes named above.
    AddNote(out, start, length, Pitch(kFall[i] - 12), 0.22f, 1.0f);
    AddNote(out, start, length, Pitch(kFall[i] - 12) * 1.01f, 0.12f, 1.0f);  // detuned: sour
  }
  return out;
}

std::vector<float> ClipSynth::Sweep(float seconds) {
  std::vector<float> out = Silence(seconds);
  std::uint32_t state = 11u;
  float low = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(out.size());
    const float swell = std::sin(std::numbers::pi_v<float> * along);
    // Each step moves low part of the way to the new noise value: 0.02 at the ends, which is dull,
    // and 0.32 in the middle, which lets more treble through.
    low += (0.02f + 0.3f * swell) * (NextNoise(state) - low);  // the band opens and closes with the swell
    out[i] = 0.8f * swell * low;
  }
  return out;
}

std::vector<float> ClipSynth::Chime(float seconds) {
  std::vector<float> out = Silence(seconds);
  constexpr int kBells[] = {15, 22, 19, 27, 24, 31};
  const float step = seconds / 10.0f;
  for (int i = 0; i < 6; ++i) {
    const float start = step * static_cast<float>(i);
    AddNote(out, start, seconds - start, Pitch(kBells[i]), 0.12f);
    AddNote(out, start, seconds - start, Pitch(kBells[i]) * 2.76f, 0.04f);  // a bell's inharmonic partial
  }
  return out;
}

std::vector<float> ClipSynth::Jump(float seconds) {
  std::vector<float> out = Silence(seconds);
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(out.size());
    // Summed because the pitch moves, from 300 Hz up to nearly 1000.
    phase += kTwoPi * (300.0f + 700.0f * along) / kRate;
    out[i] = 0.35f * std::min(1.0f, static_cast<float>(i) / (kAttack * kRate)) * (1.0f - along) * std::sin(phase);
  }
  return out;
}

std::vector<float> ClipSynth::Tune(int seed, float seconds) {
  constexpr int kChords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};  // I vi IV V
  // 5 shares no factor with 12, so seeds from 0 up visit all twelve keys before repeating: -12,
  // -7, -2, -9 and so on.
  const int key = -12 + (seed * 5) % 12;
  // Four bars of 2, 2.25 or 2.5 seconds are wanted. Seed 1 wants 9 seconds; a 30 second clip fits
  // three phrases of 10, so a bar becomes 2.5.
  const float bar = PhraseFitting(4.0f * (2.0f + 0.25f * static_cast<float>(seed % 3)), seconds) / 4.0f;
  std::vector<float> phrase = Silence(std::min(4.0f * bar, seconds));
  for (int chord = 0; chord < 4; ++chord) {
    const float start = bar * static_cast<float>(chord);
    for (int note : kChords[chord]) AddNote(phrase, start, bar, Pitch(key + note - 12), 0.07f);
    // Steps 0 to 3 play chord notes 0, 1, 2, 0, and steps 4 to 7 play 1, 2, 0, 1 an octave higher.
    for (int step = 0; step < 8; ++step)
      AddNote(phrase, start + bar * static_cast<float>(step) / 8.0f, bar / 8.0f,
              Pitch(key + kChords[chord][step % 3] + 12 * (step / 4)), 0.06f, 0.2f);
  }
  return Tile(phrase, seconds);
}

std::vector<float> ClipSynth::Groove(int seed, float seconds) {
  constexpr int kBass[4] = {0, 0, -5, -2};
  const int key = -24 + (seed * 7) % 12;
  // Tempos are 112, 120, 128 or 136 beats a minute before fitting. Seed 1 wants 8 seconds for 16
  // beats; in 30 seconds that becomes 7.5, or about 0.47 a beat.
  const float beat = PhraseFitting(16.0f * 60.0f / (112.0f + 8.0f * static_cast<float>(seed % 4)), seconds) / 16.0f;
  std::vector<float> phrase = Silence(std::min(16.0f * beat, seconds));
  for (int i = 0; i < 16; ++i) {
    const float start = beat * static_cast<float>(i);
    AddKick(phrase, start, 0.5f);
    // The hat falls between kicks, with a seed that changes from beat to beat.
    AddNoise(phrase, start + beat / 2.0f, 0.04f, 0.12f, 101u + static_cast<std::uint32_t>(i));
    AddNote(phrase, start, beat * 0.9f, Pitch(key + kBass[i / 4]), 0.16f, 0.8f);
  }
  return Tile(phrase, seconds);
}

std::vector<float> ClipSynth::Beats(const std::vector<Note>& notes, float seconds) {
  constexpr int kLanes[4] = {3, 7, 10, 15};  // C5 E5 G5 C6, lowest lane first
  constexpr float kHitLength = 0.22f;
  std::vector<float> kick = Silence(kHitLength);
  AddKick(kick, 0.0f, 0.3f);
  std::vector<std::vector<float>> tones;  // made once per lane, laid down at every note
  for (int semitones : kLanes) {
    tones.push_back(Silence(kHitLength));
    AddNote(tones.back(), 0.0f, kHitLength, Pitch(semitones), 0.25f, 0.4f);
  }
  std::map<int, std::vector<int>> lanesAt;  // by first frame
  // Notes outside the clip are dropped, while a lane out of range moves to the nearest valid one.
  for (const Note& note : notes)
    if (note.time >= 0.0f && note.time < seconds) lanesAt[FramesOf(note.time)].push_back(std::clamp(note.lane, 0, 3));
  std::vector<float> out = Silence(seconds);
  for (const auto& [first, lanes] : lanesAt) {
    Lay(out, kick, first, 1.0f);  // one thump for the lanes that sound together, which share the tone's loudness
    for (int lane : lanes)
      Lay(out, tones[static_cast<std::size_t>(lane)], first, 1.0f / static_cast<float>(lanes.size()));
  }
  return out;
}

// first must not be negative, since it becomes an unsigned index; FramesOf ensures that for Beats.
void ClipSynth::Lay(std::vector<float>& out, const std::vector<float>& sound, int first, float scale) {
  const std::size_t start = static_cast<std::size_t>(first);
  for (std::size_t i = 0; i < sound.size() && start + i < out.size(); ++i) out[start + i] += scale * sound[i];
}

}  // namespace engine
