#pragma once
// Float samples of one cue, interleaved by channel, at 44.1 kHz, with the finishing steps every
// cue goes through: edge fades, peak normalisation and conversion to 16-bit.
#include <cstddef>
#include <cstdint>
#include <vector>

class SoundBuffer {
 public:
  static constexpr int kRate = 44100;

  SoundBuffer(int channels, double seconds);

  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / kRate; }
  static std::size_t Frames(double seconds);

  float& at(std::size_t frame, int channel) {
    return data_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }
  // Adds to every channel; frames past the end are dropped.
  void Add(std::size_t frame, float value);
  // Equal-power pan, -1 left to 1 right (mono buffers ignore it).
  void AddPanned(std::size_t frame, float value, float pan);
  // For loops: the frame wraps round, so a tail running past the end sounds at the start.
  void AddWrapped(std::size_t frame, float value, float pan = 0.0f);

  // Short ramps against clicks at the edges (never used on a loop, whose edges meet).
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  // Scales the loudest sample to `peakDb` below full scale.
  void Normalize(double peakDb);
  std::vector<std::int16_t> ToPcm16() const;

 private:
  int channels_;
  std::size_t frames_;
  std::vector<float> data_;
};
