#pragma once
// The checks every vibrator applies to a request, as the phone's vibrator refuses bad ones:
// each throws std::invalid_argument naming `who` and what is wrong.
#include <cstdint>
#include <vector>

namespace engine {

class VibrationRequest {
 public:
  static void CheckOneShot(const char* who, std::int64_t milliseconds, int amplitude);
  static void CheckWaveform(const char* who, const std::vector<std::int64_t>& pattern,
                            const std::vector<int>& amplitudes, int repeat);
};

}  // namespace engine
