#pragma once
// One row of the clip table: the cue and the clip played for it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "services/AudioClipType.h"

class SoundResource {
 public:
  AudioClipType audioClipType = AudioClipType::DefaultBgm;
  engine::AudioClip audioClip;

  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "audioClipType", audioClipType);
    engine::Visit(v, "audioClip", audioClip);
  }
};
