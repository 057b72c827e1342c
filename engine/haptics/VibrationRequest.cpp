/*
 * Validates vibration requests before a vibrator acts on them. Both checks are stateless, stop at
 * the first problem and throw with a message that starts with the caller's name and the method.
 */
#include "engine/haptics/VibrationRequest.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace engine {

void VibrationRequest::CheckOneShot(const char* who, std::int64_t milliseconds, int amplitude) {
  const std::string where = std::string(who) + "::OneShot: ";
  if (milliseconds <= 0)
    throw std::invalid_argument(where + "duration " + std::to_string(milliseconds) + " ms is not positive");
  // Zero is refused here, though a waveform accepts it for its silent segments.
  if (amplitude < 1 || amplitude > 255)
    throw std::invalid_argument(where + "amplitude " + std::to_string(amplitude) + " is outside 1..255");
}

void VibrationRequest::CheckWaveform(const char* who, const std::vector<std::int64_t>& pattern,
                                     const std::vector<int>& amplitudes, int repeat) {
  const std::string where = std::string(who) + "::Waveform: ";
  if (pattern.empty()) throw std::invalid_argument(where + "no segments");
  // Must come before the loop below, which indexes both vectors with one counter.
  if (amplitudes.size() != pattern.size())
    throw std::invalid_argument(where + std::to_string(pattern.size()) + " segments but " +
                                std::to_string(amplitudes.size()) + " amplitudes");
  // The cast keeps the comparison signed; against an unsigned size, the valid -1 would turn into a
  // huge number and be refused.
  if (repeat < -1 || repeat >= static_cast<int>(pattern.size()))
    throw std::invalid_argument(where + "repeat index " + std::to_string(repeat) + " is outside the pattern");
  // Ruling out negative segments first means the sum below is zero only if each repeated segment
  // is zero. For {0, 100, 50, 0}, repeat 2 sums to 50 and passes, while repeat 3 sums to 0 and
  // throws.
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] < 0) throw std::invalid_argument(where + "segment " + std::to_string(i) + " is negative");
    if (amplitudes[i] < 0 || amplitudes[i] > 255)
      throw std::invalid_argument(where + "amplitude " + std::to_string(amplitudes[i]) + " of segment " +
                                  std::to_string(i) + " is outside 0..255");
  }
  // A repeating tail of no length would never let a player move past it.
  if (repeat >= 0 && std::accumulate(pattern.begin() + repeat, pattern.end(), std::int64_t{0}) == 0)
    throw std::invalid_argument(where + "the repeated segments have no length");
}

}  // namespace engine
