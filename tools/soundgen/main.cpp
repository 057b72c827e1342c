// ringsort_soundgen: writes every sound cue of the game as 16-bit 44.1 kHz WAV files.
//   ringsort_soundgen <output directory>
// The output is the same on every run, so the build can regenerate it at will.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/WavFile.h"
#include "services/AudioClipNames.h"
#include "tools/soundgen/CueSynth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (int i = 0; i < AudioClipNames::kCount; ++i) {
    const auto cue = static_cast<AudioClipType>(i);
    const std::filesystem::path file = dir / (AudioClipNames::Name(cue) + ".wav");
    const SoundBuffer sound = CueSynth::Make(cue);
    std::string error;
    if (!engine::WavFile::Write(file, sound.ToPcm16(), SoundBuffer::kRate, sound.channels(),
                                &error)) {
      std::fprintf(stderr, "ringsort_soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
