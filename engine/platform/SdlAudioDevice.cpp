/*
 * Plays the device's own mixer through SDL's default output. Start opens the device and sets it
 * running, then Open installs the mixer as the game's output. SDL's thread calls OnCallback, which
 * fills each buffer through Fill.
 */
#include "engine/platform/SdlAudioDevice.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& problem) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  if (!device->Start(problem)) return nullptr;
  AudioOutput::Install(&device->mixer_);
  return device;
}

bool SdlAudioDevice::Start(std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = std::string("no audio driver (") + SDL_GetError() + ")";
    return false;
  }
  // Noted only after success, so the destructor quits the subsystem only if it was started here.
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = OnCallback;
  // SDL keeps this raw pointer, so the object must not move while the device is open.
  wanted.userdata = &mixer_;
  // No changes allowed: SDL converts to whatever the card takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    problem = std::string("no audio device (") + SDL_GetError() + ")";
    return false;
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlAudioDevice::~SdlAudioDevice() {
  // An output installed since by someone else is left in place.
  if (AudioOutput::Current() == &mixer_) AudioOutput::Install(nullptr);
  // Closing waits for a callback under way, so the mixer outlives it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(SoftwareMixer& mixer, Uint8* stream, int bytes) {
  // A stereo frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
  mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SDLCALL SdlAudioDevice::OnCallback(void* mixer, Uint8* stream, int bytes) {
  Fill(*static_cast<SoftwareMixer*>(mixer), stream, bytes);
}

}  // namespace engine
