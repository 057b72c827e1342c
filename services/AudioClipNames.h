#pragma once
// The cue names as configuration and file names spell them: "OnClickBtn", "DefaultBgm".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/AudioClipType.h"

class AudioClipNames {
 public:
  AudioClipNames() = delete;

  static constexpr int kCount = 14;
  // In value order: kAll[i] is the cue of value i.
  static constexpr std::array<std::string_view, kCount> kAll = {
      "DefaultBgm",   "OnClickBtn", "ClickLink",     "DragBackRing", "ReceiveObjLeave",
      "Victory",      "Failed",     "AnnulusBroken", "UnClickLink",  "GetCoin",
      "BottleBroken", "Stretch",    "Scale",         "GlassBreak"};

  static std::string Name(AudioClipType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? std::string(kAll[static_cast<size_t>(i)])
                                : "AudioClipType(" + std::to_string(i) + ")";
  }
  static std::optional<AudioClipType> Find(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
      if (kAll[static_cast<size_t>(i)] == name) return static_cast<AudioClipType>(i);
    return std::nullopt;
  }
  // "DefaultBgm, OnClickBtn, ...": for error messages.
  static std::string List() {
    std::string out;
    for (std::string_view n : kAll) {
      if (!out.empty()) out += ", ";
      out += n;
    }
    return out;
  }
};
