#pragma once
// A sound asset named by its path (relative to the assets root, or absolute). The clip itself is
// loaded by the platform's audio device on first play; an empty clip plays nothing.
#include <string>
#include <utility>

#include "engine/core/Reflect.h"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const AudioClip&) const = default;

  // Seconds, from the current platform's device; 0 when there is none or the clip cannot load.
  float length() const;

 private:
  std::string path_;
};

// Clips travel in documents as their path: "clip": "audio/OnClickBtn.wav".
inline void Visit(FieldVisitor& v, const char* name, AudioClip& clip) {
  std::string path = clip.path();
  v.Field(name, path);
  if (path != clip.path()) clip = AudioClip(std::move(path));
}

}  // namespace engine
