/*
 * Plays decoded clips through SDL_mixer. The constructor starts SDL audio and then the mixer, and
 * open_ tells whether both worked; while it is false, LoadClip gives none, Play returns -1 and the
 * channel calls do nothing. The device owns the chunks it loads, and a handle's id is the chunk's
 * index plus one. A channel from Play is a mixer slot, so once its sound has ended a later Play
 * may get the same number.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps 0..1 to the mixer's whole-number range, whose top is 128: 0.5 gives 64, and 1.5 is clamped
// to 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: SDL audio could not start (") + SDL_GetError() + ")");
    return;
  }
  // Kept apart from open_, so the destructor still quits the subsystem when the mixer fails to
  // open.
  subsystem_ = true;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no sound: the audio device could not be opened (") + Mix_GetError() +
                 ")");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Asks for the format actually in use, because chunks are converted to it on loading. At 44100
  // Hz, 2 channels and 16 bits this is 176400 bytes per second, so a chunk of 88200 bytes lasts
  // 0.5 s in ClipLength.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
    bytesPerSecond_ = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipHandle SdlAudioDevice::LoadClip(const std::string& path) {
  if (!open_ || path.empty()) return {};
  const std::string key = AssetPaths::Normalize(path);
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  AudioClipHandle handle;
  const std::string file = AssetPaths::Resolve(path).string();
  if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
    chunks_.push_back(chunk);
    handle.id = static_cast<int>(chunks_.size());
  } else {
    Log::Error("cannot load the sound " + path + " (" + file + "): " + Mix_GetError());
  }
  byPath_.emplace(key, handle);
  return handle;
}

Mix_Chunk* SdlAudioDevice::ChunkOf(AudioClipHandle clip) const {
  if (clip.id < 1 || clip.id > static_cast<int>(chunks_.size())) return nullptr;
  return chunks_[static_cast<size_t>(clip.id - 1)];
}

float SdlAudioDevice::ClipLength(AudioClipHandle clip) const {
  const Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk || bytesPerSecond_ <= 0) return 0.0f;
  return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond_);
}

int SdlAudioDevice::Play(AudioClipHandle clip, float volume, bool loop) {
  Mix_Chunk* chunk = open_ ? ChunkOf(clip) : nullptr;
  if (!chunk) return -1;
  // Pick the channel first so that its volume is right from the first sample.
  const int channel = Mix_GroupAvailable(-1);
  // With every channel busy the new sound is dropped; none that is playing gets cut off.
  if (channel < 0) return -1;
  Mix_Volume(channel, MixVolume(volume));
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::Stop(int channel) {
  // The mixer takes -1 as every channel, so without the check, stopping the result of a failed
  // Play would silence everything.
  if (ValidChannel(channel)) Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
  if (ValidChannel(channel)) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int channel) const {
  return ValidChannel(channel) && Mix_Playing(channel) != 0;
}

}  // namespace engine
