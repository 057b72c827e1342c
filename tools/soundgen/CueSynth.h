#pragma once
// The game's sound cues, each drawn from its own fixed seed. Every cue comes out finished:
// faded at its edges and peaking at -1 dBFS. The music loop is MusicLoop's.
#include "services/AudioClipType.h"
#include "tools/soundgen/SoundBuffer.h"

class CueSynth {
 public:
  static constexpr double kPeakDb = -1.0;

  static SoundBuffer Make(AudioClipType cue);
};
