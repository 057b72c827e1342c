#pragma once
// The background music: 20 s of soft pad chords, a walking bass and a bell melody with an echo,
// 96 beats a minute, stereo. Everything is rendered round the loop (tails that run past the end
// sound at the start), so the last sample leads straight into the first.
#include "tools/soundgen/SoundBuffer.h"

class MusicLoop {
 public:
  static constexpr double kBeat = 60.0 / 96.0;
  static constexpr int kBars = 8;
  static constexpr double kSeconds = kBars * 4 * kBeat;

  static SoundBuffer Make();
};
