/*
 * Simulates playback by bookkeeping alone: LoadClip turns a path into a handle, Play turns a
 * handle into a channel with an end time, and IsPlaying compares that end with the runtime's
 * clock. Handles count from 1 into clips_ and channels count from 0 into channels_; both vectors
 * only grow, so an id keeps its meaning for the device's life. No update call is needed, since a
 * channel falls quiet merely by the clock passing its end.
 */
#include "engine/platform/null/SilentAudioDevice.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

double SilentAudioDevice::Now() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->time().unscaledTime : 0.0;
}

AudioClipHandle SilentAudioDevice::LoadClip(const std::string& path) {
  if (path.empty()) return {};
  const std::string key = AssetPaths::Normalize(path);
  // Spellings that normalize to the same key share one clip, and PathOf then gives the spelling of
  // the first load.
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  Clip clip{path, 0.0f};
  const std::filesystem::path file = AssetPaths::Resolve(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    std::string error;
    if (auto info = WavFile::ReadInfo(file, &error))
      clip.length = static_cast<float>(info->seconds());
    else
      Log::Warning("silent audio: " + error + "; the clip plays with no known length");
  }
  clips_.push_back(std::move(clip));
  // The size after the push is the id, so the first clip gets 1; the lookups refuse anything
  // lower.
  AudioClipHandle handle{static_cast<int>(clips_.size())};
  byPath_.emplace(key, handle);
  return handle;
}

float SilentAudioDevice::ClipLength(AudioClipHandle clip) const {
  if (clip.id < 1 || clip.id > static_cast<int>(clips_.size())) return 0.0f;
  return clips_[static_cast<size_t>(clip.id - 1)].length;
}

std::string SilentAudioDevice::PathOf(AudioClipHandle clip) const {
  if (clip.id < 1 || clip.id > static_cast<int>(clips_.size())) return {};
  return clips_[static_cast<size_t>(clip.id - 1)].path;
}

int SilentAudioDevice::Play(AudioClipHandle clip, float volume, bool loop) {
  if (clip.id < 1 || clip.id > static_cast<int>(clips_.size())) return -1;
  const Clip& c = clips_[static_cast<size_t>(clip.id - 1)];
  Channel channel;
  channel.volume = std::clamp(volume, 0.0f, 1.0f);
  channel.loop = loop;
  // A 1.5 s clip played at 10.0 gets 11.5: it still plays at 11.4 and is quiet at 11.5. Without a
  // runtime Now() stays at 0, so the clip plays until stopped.
  if (!loop && c.length > 0.0f) channel.endsAt = Now() + c.length;
  channels_.push_back(channel);
  const int id = static_cast<int>(channels_.size()) - 1;
  // The record holds the clamped starting volume; a later SetVolume changes the channel but not
  // this entry.
  plays_.push_back({c.path, channel.volume, loop, id});
  return id;
}

void SilentAudioDevice::Stop(int channel) {
  if (channel >= 0 && channel < static_cast<int>(channels_.size()))
    channels_[static_cast<size_t>(channel)].stopped = true;
}

void SilentAudioDevice::SetVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(channels_.size()))
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentAudioDevice::VolumeOf(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return -1.0f;
  return channels_[static_cast<size_t>(channel)].volume;
}

bool SilentAudioDevice::IsPlaying(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  const Channel& c = channels_[static_cast<size_t>(channel)];
  if (c.stopped) return false;
  return c.endsAt <= 0.0 || Now() < c.endsAt;
}

int SilentAudioDevice::playingCount() const {
  int n = 0;
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) n += IsPlaying(i) ? 1 : 0;
  return n;
}

}  // namespace engine
