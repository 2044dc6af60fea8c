#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/SoftwareMixer.h"

namespace engine {

// The sound card on SDL2: SDL's audio thread pulls interleaved stereo floats at
// AudioClip::kSampleRate from the mixer this device owns. While the device is
// open its mixer is the game's audio output; open it before the scenes are
// built, so their clips are synthesised and no mixer setting is missed.
class SdlAudioDevice {
 public:
  // Frames SDL asks for at a time: about 21 ms, short enough to feel a tap.
  static constexpr int kBufferFrames = 1024;

  // The default device playing, or none with the reason: no audio driver or no device.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& problem);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  SoftwareMixer& mixer() { return mixer_; }
  // What SDL's callback does with a buffer of that many bytes.
  static void Fill(SoftwareMixer& mixer, Uint8* stream, int bytes);

 private:
  SdlAudioDevice() = default;
  bool Start(std::string& problem);
  static void SDLCALL OnCallback(void* mixer, Uint8* stream, int bytes);

  SoftwareMixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool audioStarted_ = false;
};

}  // namespace engine
