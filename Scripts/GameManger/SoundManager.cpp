/*
 * Plays sound through three sources: background music on sound_source, effects on music_source and
 * a dance track on danceMusicSource, which Init creates. PlayBg remembers the last kind asked for,
 * and StopDanceMusicAndResumeBG uses that to bring the background back after either form of dance
 * music. Missing clips, sources or mixer lead to a skipped step, in most cases with a warning.
 */
#include "Scripts/GameManger/SoundManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

// A source the scene did not set is skipped with a warning, never dereferenced.
engine::AudioSource* Require(const engine::Handle<engine::AudioSource>& source, const char* name) {
  if (!source) engine::Log::Warning(std::string("SoundManager has no ") + name);
  return source.Get();
}

}  // namespace

void SoundManager::Init() {
  // A source that is already set is kept, so a second Init does not add another.
  if (danceMusicSource) return;
  engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->loop = true;
  source->outputGroup = "BGVolume";  // a song is music: the music switch silences it too
  danceMusicSource = source;
}

void SoundManager::PlayMusic(MusicSoundType type) {
  const auto found = musicClips.find(type);
  if (found == musicClips.end() || !found->second) return;
  if (engine::AudioSource* source = Require(music_source, "music_source")) source->PlayOneShot(found->second.Get());
}

void SoundManager::PlayBg(BGSoundType type) {
  // Stored before the clip check, so the kind is remembered for a later resume even when it has no
  // clip now.
  lastBgType = type;
  isMenuPlaying = type == BGSoundType::Menu;
  engine::AudioClip* clip = isMenuPlaying ? BGMenu.Get() : (BGGamePlay.empty() ? nullptr : BGGamePlay.front().Get());
  if (!clip) {
    engine::Log::Warning("Sound clip is null for BGSoundType: " + EnumName(type));
    return;
  }
  engine::AudioSource* source = Require(sound_source, "sound_source");
  // The same clip already playing is left alone, so repeated calls do not restart the music.
  if (!source || (source->clip() == clip && source->isPlaying())) return;
  source->SetClip(clip);
  source->loop = true;
  source->Play();
}

void SoundManager::PlayDanceMusic() {
  if (DanceMusicClips.empty()) {
    engine::Log::Warning("No dance music clips assigned in SoundManager.");
    return;
  }
  engine::AudioSource* source = Require(sound_source, "sound_source");
  if (!source) return;
  // This form takes over the background source, so the background music stops; the form with a
  // track uses its own source.
  source->Stop();
  source->SetClip(RandomOf(DanceMusicClips));
  source->loop = true;
  source->Play();
}

void SoundManager::PlayDanceMusic(MusicTrack track) {
  engine::AudioSource* source = Require(danceMusicSource, "danceMusicSource");
  if (!source) return;
  // The old song stops before the new clip is looked up, so a track without any clip ends in
  // silence.
  if (source->isPlaying()) {
    source->Stop();
    engine::Log::Info("Stopped previous dance music.");
  }
  engine::AudioClip* clip = GetMusicClip(track);
  if (!clip) return;
  source->SetClip(clip);
  source->Play();
}

engine::AudioClip* SoundManager::GetMusicClip(MusicTrack track) const {
  const auto found = danceClips.find(track);
  // A track without its own clip falls back to a random dance clip, or null if there are none.
  if (found != danceClips.end() && found->second) return found->second.Get();
  return DanceMusicClips.empty() ? nullptr : RandomOf(DanceMusicClips);
}

void SoundManager::StopDanceMusicAndResumeBG() {
  engine::AudioSource* dance = Require(danceMusicSource, "danceMusicSource");
  if (dance && dance->isPlaying()) {
    dance->Stop();
    engine::Log::Info("Dance music stopped.");
  }
  // Stopping first matters: PlayBg skips a clip that is still playing, and PlayDanceMusic() may
  // have left a dance clip on this source.
  if (engine::AudioSource* background = Require(sound_source, "sound_source")) background->Stop();
  PlayBg(lastBgType);
}

int SoundManager::ChangeMixerBG() { return FlipChannel(stateBG, "BGVolume"); }

int SoundManager::ChangeMixerMusic() { return FlipChannel(stateMusic, "MusicVolume"); }

int SoundManager::FlipChannel(int& state, const char* parameter) {
  // The state flips even without a mixer: 0 becomes 1 and sends -80 dB, the next call returns to 0
  // and sends 0 dB.
  state = state == 0 ? 1 : 0;
  if (mixer) mixer->SetFloat(parameter, state == 1 ? kMutedDb : kOnDb);
  else engine::Log::Warning("SoundManager has no mixer");
  return state;
}

engine::AudioClip* SoundManager::RandomOf(const std::vector<Clip>& clips) {
  // The list must not be empty, which both callers check; with 3 clips the index is 0, 1 or 2.
  return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
}
