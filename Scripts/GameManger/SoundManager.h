/*
 * Declares the game's single sound player. Callers choose sounds by enum, and the maps and lists
 * here turn that choice into clips. The mute state is kept in two ints that the mixer methods flip
 * and return.
 */
#pragma once

#include <map>
#include <vector>

#include "Scripts/Data/Enums/MusicTrack.h"
#include "Scripts/GameManger/BGSoundType.h"
#include "Scripts/GameManger/MusicSoundType.h"
#include "core/Runtime/Singletons/SerializedSingleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"

// Background music, the dance job's music, one-shot effects and the two mixer
// channels the settings screen mutes.
class SoundManager : public ZorvGame::Core::Runtime::Singleton::SerializedSingleton<SoundManager> {
  ENGINE_BEHAVIOUR(SoundManager, "SoundManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"SoundManager", true};

  using Clip = engine::Handle<engine::AudioClip>;
  using Source = engine::Handle<engine::AudioSource>;

  bool isMenuPlaying = false;
  Clip BGMenu;
  // PlayBg uses only the first entry, whatever the gameplay kind.
  std::vector<Clip> BGGamePlay;
  std::vector<Clip> DanceMusicClips;
  std::map<MusicSoundType, Clip> musicClips;
  std::map<MusicTrack, Clip> danceClips;
  // Despite the names, this source plays the background music and music_source plays the one-shot
  // effects.
  Source sound_source;
  Source music_source;
  engine::Handle<engine::AudioMixer> mixer;
  // 0 means audible and 1 muted, here and in stateMusic.
  int stateBG = 0;
  int stateMusic = 0;
  BGSoundType lastBgType = BGSoundType::Menu;
  Source danceMusicSource;

  void Init() override;

  void PlayMusic(MusicSoundType type);
  void PlayBg(BGSoundType type);
  void PlayDanceMusic();
  // Plays on danceMusicSource and leaves the background source alone, unlike the form without a
  // track.
  void PlayDanceMusic(MusicTrack track);
  engine::AudioClip* GetMusicClip(MusicTrack track) const;
  void StopDanceMusicAndResumeBG();
  int ChangeMixerBG();
  int ChangeMixerMusic();

 private:
  static constexpr float kMutedDb = -80.0f;
  static constexpr float kOnDb = 0.0f;

  int FlipChannel(int& state, const char* parameter);
  static engine::AudioClip* RandomOf(const std::vector<Clip>& clips);
};
