/*
 * Keeps interleaved float samples in one vector and mixes by addition, so voices can overlap in
 * any order. Sums may pass full scale during mixing; Normalize then sets the peak in one pass, and
 * ToPcm16 clamps whatever still lies outside.
 */
#include "tools/soundgen/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SoundBuffer::SoundBuffer(int channels, double seconds)
    : channels_(channels),
      frames_(Frames(seconds)),
      data_(frames_ * static_cast<std::size_t>(channels), 0.0f) {}

// Rounds to the nearest frame: 0.46875 s is 20671.875 frames, so 20672. The result is unsigned, so
// seconds must not be negative.
std::size_t SoundBuffer::Frames(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kRate));
}

void SoundBuffer::Add(std::size_t frame, float value) {
  if (frame >= frames_) return;
  for (int c = 0; c < channels_; ++c) at(frame, c) += value;
}

void SoundBuffer::AddPanned(std::size_t frame, float value, float pan) {
  if (frame >= frames_) return;
  if (channels_ == 1) {
    at(frame, 0) += value;
    return;
  }
  // Maps pan from -1..1 to an angle of 0..pi/2. The centre gives gains of 1 and 1, full left about
  // 1.414 and 0.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * std::numbers::pi;
  // Equal power, scaled so that the centre keeps unit gain in each channel.
  at(frame, 0) += static_cast<float>(value * std::cos(angle) * std::numbers::sqrt2);
  at(frame, 1) += static_cast<float>(value * std::sin(angle) * std::numbers::sqrt2);
}

// Needs a buffer of at least one frame, since a remainder by zero is undefined.
void SoundBuffer::AddWrapped(std::size_t frame, float value, float pan) {
  AddPanned(frame % frames_, value, pan);
}

void SoundBuffer::FadeIn(double seconds) {
  const std::size_t n = std::min(frames_, Frames(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    for (int c = 0; c < channels_; ++c) at(i, c) *= g;
  }
}

void SoundBuffer::FadeOut(double seconds) {
  const std::size_t n = std::min(frames_, Frames(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the very last frame is multiplied by zero.
    const float g = static_cast<float>(i) / static_cast<float>(n);
    for (int c = 0; c < channels_; ++c) at(frames_ - 1 - i, c) *= g;
  }
}

void SoundBuffer::Normalize(double peakDb) {
  float peak = 0.0f;
  for (float s : data_) peak = std::max(peak, std::fabs(s));
  // Silence has no peak to scale by, and dividing by it would fail.
  if (peak <= 0.0f) return;
  const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
  for (float& s : data_) s *= gain;
}

// Scaling by 32767 after the clamp keeps both signs in range: -1 becomes -32767.
std::vector<std::int16_t> SoundBuffer::ToPcm16() const {
  std::vector<std::int16_t> out(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(data_[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}
