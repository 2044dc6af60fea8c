/*
 * Play, Stop and SetGroupVolume turn each request into a command in queued_, and the next Mix
 * takes the whole batch, applies it in order and then adds up the voices. Start and FadeOut only
 * change voices_ and the fade counters; the samples are read in MixVoice, whose false return takes
 * a voice out of the list. Group gains are looked up on each Mix, so a volume change also reaches
 * voices already sounding.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kSilentDb = -80.0f;

}  // namespace

SoftwareMixer::SoftwareMixer() { voices_.reserve(kMaxVoices); }

void SoftwareMixer::Play(Voice voice) {
  // MixVoice dereferences samples unchecked and, when a voice loops, wraps to position 0 and reads
  // at once, so a null or empty clip must stop here.
  if (!voice.samples || voice.samples->empty()) return;
  Queue({Command::Kind::Play, std::move(voice)});
}

void SoftwareMixer::Stop(int source) { Queue({Command::Kind::Stop, Voice{source, nullptr, 0.0f, false, false, {}}}); }

void SoftwareMixer::SetGroupVolume(const std::string& group, float decibels) {
  Queue({Command::Kind::Group, Voice{0, nullptr, 0.0f, false, false, group}, decibels});
}

float SoftwareMixer::GainOf(float decibels) {
  if (decibels <= kSilentDb) return 0.0f;
  // For example, -20 dB gives 10^-1, a gain of 0.1.
  return std::pow(10.0f, decibels / 20.0f);
}

void SoftwareMixer::Queue(Command command) {
  const std::lock_guard lock(queueMutex_);
  queued_.push_back(std::move(command));
}

void SoftwareMixer::Mix(float* stereoOut, int frames) {
  {
    const std::lock_guard lock(queueMutex_);
    // taken_ was emptied by the previous Mix, so the lock covers only an exchange of buffers, and
    // both vectors keep their capacity.
    std::swap(queued_, taken_);
  }
  for (Command& command : taken_) Apply(command);
  taken_.clear();
  std::fill(stereoOut, stereoOut + 2 * frames, 0.0f);
  std::erase_if(voices_, [&](Playing& playing) { return !MixVoice(playing, stereoOut, frames); });
  std::for_each(stereoOut, stereoOut + 2 * frames, [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

void SoftwareMixer::Apply(Command& command) {
  switch (command.kind) {
    case Command::Kind::Play: Start(command.voice); break;
    case Command::Kind::Stop:
      FadeOut([&](const Playing& playing) { return playing.voice.source == command.voice.source; });
      break;
    case Command::Kind::Group: groupGains_[command.voice.group] = GainOf(command.decibels); break;
  }
}

void SoftwareMixer::Start(Voice& voice) {
  // One-shots overlap freely; only a voice that is not one replaces its source's earlier voice.
  if (!voice.oneShot) {
    FadeOut([&](const Playing& playing) { return playing.voice.source == voice.source && !playing.voice.oneShot; });
  }
  if (voices_.size() >= kMaxVoices) {
    // A one-shot is short; a source's clip may be the music.
    const auto oldestOneShot =
        std::find_if(voices_.begin(), voices_.end(), [](const Playing& playing) { return playing.voice.oneShot; });
    voices_.erase(oldestOneShot != voices_.end() ? oldestOneShot : voices_.begin());
  }
  voices_.push_back({std::move(voice)});
}

void SoftwareMixer::FadeOut(const std::function<bool(const Playing&)>& which) {
  // Position 0 means no frame was mixed yet, as a loop that wraps reads a sample straight after.
  std::erase_if(voices_, [&](const Playing& playing) { return which(playing) && playing.position == 0; });
  // A fade already running is left alone, so a second Stop cannot lengthen it.
  for (Playing& playing : voices_)
    if (which(playing) && playing.fadeLeft < 0) playing.fadeLeft = kFadeFrames;
}

float SoftwareMixer::GroupGain(const std::string& group) const {
  const auto found = groupGains_.find(group);
  return found == groupGains_.end() ? 1.0f : found->second;
}

bool SoftwareMixer::MixVoice(Playing& playing, float* stereoOut, int frames) const {
  const std::vector<float>& samples = *playing.voice.samples;
  const float gain = playing.voice.volume * GroupGain(playing.voice.group);
  for (int frame = 0; frame < frames; ++frame) {
    if (playing.position >= samples.size()) {
      if (!playing.voice.loop) return false;
      playing.position = 0;
    }
    float fade = 1.0f;
    if (playing.fadeLeft == 0) return false;
    // The factor falls from 240/240 to 1/240; at 0 the check above ends the voice.
    if (playing.fadeLeft > 0) fade = static_cast<float>(playing.fadeLeft--) / static_cast<float>(kFadeFrames);
    const float sample = samples[playing.position++] * gain * fade;
    stereoOut[2 * frame] += sample;
    stereoOut[2 * frame + 1] += sample;
  }
  // A clip used up exactly at the buffer's end is dropped now, not one Mix later.
  return (playing.position < samples.size() || playing.voice.loop) && playing.fadeLeft != 0;
}

}  // namespace engine
