/*
 * Hands out voices on the device's channels and checks later calls against them. Each successful
 * play takes a new serial, and latestPlay_ holds the serial that last took each channel; a voice
 * may act only while its serial matches. Loading, playing and voice control go through Sync first,
 * so a changed device empties the map before ownership is tested.
 */
#include "engine/audio/AudioVoices.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {

AudioVoices* AudioVoices::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? &runtime->System<AudioVoices>() : nullptr;
}

AudioDevice* AudioVoices::Device() {
  // What Platform::Current() does, inline: that function lives in the platform library, which
  // builds on this one.
  Runtime* runtime = Runtime::TryCurrent();
  Platform* platform = runtime ? runtime->FindSystem<Platform>() : nullptr;
  return platform ? &platform->audio() : nullptr;
}

AudioDevice* AudioVoices::Sync() {
  AudioDevice* device = Device();
  if (device != device_) {
    device_ = device;
    latestPlay_.clear();
    // Serials keep counting, so voices of the old device never match again.
  }
  return device_;
}

// If voice {3, 7} ends and the next sound gets channel 3 with serial 8, latestPlay_[3] is 8 and
// the old voice no longer matches.
bool AudioVoices::Owns(const AudioVoice& voice) const {
  if (!voice) return false;
  auto it = latestPlay_.find(voice.channel);
  return it != latestPlay_.end() && it->second == voice.play;
}

AudioClipHandle AudioVoices::Load(const AudioClip& clip) {
  AudioDevice* device = Sync();
  if (!device || clip.empty()) return {};
  return device->LoadClip(clip.path());
}

float AudioVoices::Length(const AudioClip& clip) {
  AudioClipHandle handle = Load(clip);
  // A valid handle implies that Load has just synced device_ to a non-null device.
  return handle ? device_->ClipLength(handle) : 0.0f;
}

AudioVoice AudioVoices::Play(const AudioClip& clip, float volume, bool loop) {
  AudioClipHandle handle = Load(clip);
  if (!handle) return {};
  const int channel = device_->Play(handle, std::clamp(volume, 0.0f, 1.0f), loop);
  if (channel < 0) return {};
  // Serials start at 1 because 0 marks an empty voice. A failed play returns before this point and
  // uses up no serial.
  AudioVoice voice{channel, nextPlay_++};
  latestPlay_[channel] = voice.play;
  return voice;
}

bool AudioVoices::IsPlaying(const AudioVoice& voice) {
  AudioDevice* device = Sync();
  return device && Owns(voice) && device->IsPlaying(voice.channel);
}

void AudioVoices::Stop(const AudioVoice& voice) {
  AudioDevice* device = Sync();
  if (device && Owns(voice)) device->Stop(voice.channel);
}

void AudioVoices::SetVolume(const AudioVoice& voice, float volume) {
  AudioDevice* device = Sync();
  if (device && Owns(voice)) device->SetVolume(voice.channel, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
