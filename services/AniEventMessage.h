#pragma once
// An event to put on an animation clip: which function it calls, how far into the clip.
#include <string>
#include <utility>

struct AniEventMessage {
  float interTime = 0.0f;  // seconds into the clip
  std::string funcName;

  AniEventMessage() = default;
  AniEventMessage(float time, std::string name) : interTime(time), funcName(std::move(name)) {}
};
