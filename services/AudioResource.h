#pragma once
// The clip table of the audio service, on the same object as AudioManager: music clips and
// effect clips by cue. A scene may list the rows itself; when it lists none, the table is read
// from the configuration file named by `config` (the shipped table by default).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "services/SoundResource.h"

class AudioResource : public engine::Component {
 public:
  static constexpr const char* kDefaultConfig = "config/audio.json";

  std::vector<SoundResource> bgmSoundRes;
  std::vector<SoundResource> audioClipRes;
  // Empty: no file; the rows above are the whole table.
  std::string config = kDefaultConfig;

  void Reflect(engine::FieldVisitor& v) override;

  // The clip of the first row with that cue; an empty clip when there is none.
  engine::AudioClip GetBgm(AudioClipType type);
  engine::AudioClip GetAudioClip(AudioClipType type);

  // Replaces both lists with the file's table; an AssetError naming the file and the entry when
  // it is not a valid table. The file reads {"music": {"Cue": "clip path"}, "effects": {...}},
  // with a "DefaultBgm" music row and no cue twice in one list.
  void LoadConfig(const std::string& path);

 protected:
  void Awake() override { EnsureLoaded(); }

 private:
  // Reads `config` once, when the scene gave no rows; a fault is logged and leaves the table empty.
  void EnsureLoaded();
  bool loaded_ = false;
};
