#pragma once
// The manager's bookkeeping for one tween or sequence. Records live in one flat vector; handles
// find them through a slot table, so a record may move without a handle noticing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

struct TweenRecord {
  // Shared so that a callback that replaces itself (or kills its tween) keeps running intact.
  using Callback = std::shared_ptr<const std::function<void()>>;

  // Rarely set parts, kept out of line so that the records walked every frame stay small.
  struct Extras {
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    EaseFunction customEase;
    std::string stringId;
    bool hasStringId = false;
  };

  // One item of a sequence: a nested tween, or a callback when childId is 0.
  struct Entry {
    double start = 0.0;
    std::uint64_t childId = 0;
    std::uint32_t childSlot = 0;
    Callback callback;
  };

  struct SequenceData {
    std::vector<Entry> entries;  // by start time, ties in the order added
    double lastTime = -1.0;      // timeline time last applied; below 0 before the first
    double lastStart = 0.0;      // where a Join goes
  };

  std::uint64_t id = 0;
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;  // bumped by every move and by the kill: a callback's way of saying
                             // "something else took over"
  std::uint64_t parent = 0;  // the owning sequence; 0 at top level
  std::uint32_t parentSlot = 0;
  double position = 0.0;  // seconds since the start, delay included
  double delay = 0.0;
  double duration = 0.0;  // of one pass
  int loops = 1;          // -1: forever
  int completedLoops = 0;
  int intId = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  bool alive = true;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool autoKill = true;
  bool relative = false;
  bool unscaled = false;
  bool hasIntId = false;

  Object* target = nullptr;
  Object* holder = nullptr;  // the object whose destruction ends the target (a transform's owner)
  std::shared_ptr<LifeToken> targetLife;

  std::unique_ptr<TweenDriver> driver;  // none for delayed calls and sequences
  std::unique_ptr<Extras> extras;
  std::unique_ptr<SequenceData> sequence;

  Extras& EnsureExtras() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
  }
};

}  // namespace engine
