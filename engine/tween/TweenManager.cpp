/*
 * Keeps all tweens and sequences as records in one list and moves them along each frame. Update
 * advances the top-level records through MoveTo, which starts the driver after the delay, splits
 * the step into passes and fires callbacks; ApplyPass then writes a value or, for a sequence,
 * moves its children through AdvanceChildren, which calls MoveTo again. Callbacks may kill, move
 * or create tweens at any point, so a step remembers the record's serial and stops once it has
 * changed. Killed records are only marked, and Compact removes them after the walk, which keeps
 * indices steady in between.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSettings.h"

namespace engine {
namespace {

// Unique across runtimes, so a handle kept from an earlier runtime never finds a later tween.
std::uint64_t g_nextId = 0;

// Stands for the length of endless tweens, so that comparisons with the end need no special case.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Float frame times summed over a tween miss its length by a hair; that close to the end is the
// end, so a one-second tween at 60 frames a second ends on frame 60 and not 61.
constexpr double kEndSlack = 1e-5;
// An endless tween far shorter than a frame runs at most this many passes per step; the rest are
// skipped with their callbacks.
constexpr long long kMaxPassesPerMove = 1000;

// Pass counts are kept as long long while stepping; an endless tween's count stays at INT_MAX
// instead of overflowing.
int ClampInt(long long v) {
  return static_cast<int>(std::min<long long>(v, INT_MAX));
}

// Compares with the object the life record still reports, not with the stored pointer, so a new
// object at a dead one's address is not taken for it. A null target matches nothing.
bool HasTarget(const TweenRecord& r, const Object* target) {
  return target && r.targetLife && r.targetLife->object == target;
}

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Instance() {
  return Runtime::Current().System<TweenManager>();
}

// Null without a current runtime, so handles can still be asked then.
TweenManager* TweenManager::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<TweenManager>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Records and handles

std::size_t TweenManager::NewRecord() {
  // A slot gives a handle a fixed place to look while the record itself moves in the list. Slots
  // are reused, records are appended, and the slot stores the record's id and current index.
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  TweenRecord& r = records_.emplace_back();
  // Incremented before use, so the first id is 1 and 0 stays free to mean no tween.
  r.id = ++g_nextId;
  r.slot = slot;
  r.autoKill = TweenSettings::defaultAutoKill;
  slots_[slot] = {r.id, records_.size() - 1};
  return records_.size() - 1;
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
  TweenRecord& r = records_[NewRecord()];
  r.driver = std::move(driver);
  // Negative, infinite and NaN durations become 0; such a tween runs through StepZeroLength.
  r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  return Tween(r.id, r.slot);
}

Sequence TweenManager::CreateSequence() {
  TweenRecord& r = records_[NewRecord()];
  r.sequence = std::make_unique<TweenRecord::SequenceData>();
  return Sequence(r.id, r.slot);
}

// Both slot and id must match. If slot 3 held tween 7 and now holds tween 12, a handle with id 7
// and slot 3 gets kNone rather than the newcomer.
std::size_t TweenManager::IndexOf(std::uint64_t id, std::uint32_t slot) const {
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return kNone;
  return slots_[slot].index;
}

// A killed record keeps its slot until Compact, so being found is not enough; it must also be
// alive.
std::size_t TweenManager::LiveIndex(std::uint64_t id, std::uint32_t slot) const {
  std::size_t i = IndexOf(id, slot);
  return i != kNone && records_[i].alive ? i : kNone;
}

std::size_t TweenManager::ParentOf(const TweenRecord& r) const {
  return r.parent ? LiveIndex(r.parent, r.parentSlot) : kNone;
}

// False once the record has been killed, or moved or restarted by someone else, since KillAt,
// MoveTo and RestartAt each bump the serial. A step that gets false must leave the record alone,
// as newer state is already in place.
bool TweenManager::Alive(std::size_t i, std::uint32_t serial) const {
  const TweenRecord& r = records_[i];
  return r.alive && r.serial == serial;
}

bool TweenManager::TargetGone(const TweenRecord& r) const {
  if (!r.targetLife) return false;
  // This test has to come before the pointer is followed below, because the target no longer
  // exists when its life record reports no object.
  if (!r.targetLife->object) return true;
  // Destroyed objects live on until the end of the frame; their tweens stop at once.
  return r.target->isDestroyed() || (r.holder && r.holder->isDestroyed());
}

// Climbs to the outermost sequence and answers with its playing flag; a child's own flag has no
// say. A complete record anywhere on the way up means nothing is playing.
bool TweenManager::PlayingAt(std::size_t i) const {
  const TweenRecord* r = &records_[i];
  if (!r->alive || r->complete) return false;
  while (r->parent) {
    std::size_t p = ParentOf(*r);
    if (p == kNone) return false;
    r = &records_[p];
    if (r->complete) return false;
  }
  return r->playing;
}

// Length including the delay, which is the room a child takes in its sequence: a delay of 0.5 and
// 3 loops of 1 second give 3.5. A loop count of 0 counts as one pass.
double TweenManager::SpanOf(const TweenRecord& r) const {
  if (r.loops < 0) return kInfinity;
  return r.delay + r.duration * std::max(1, r.loops);
}

// Builds the label for log messages, for example: tween #12 "fade" (id 3) on the target's path.
// The target is left out once it is gone, since the pointer must not be followed then.
std::string TweenManager::NameOf(const TweenRecord& r) const {
  std::string name = (r.sequence ? "sequence #" : "tween #") + std::to_string(r.id);
  if (r.extras && r.extras->hasStringId) name += " \"" + r.extras->stringId + "\"";
  if (r.hasIntId) name += " (id " + std::to_string(r.intId) + ")";
  if (r.targetLife && r.targetLife->object) {
    if (auto* t = dynamic_cast<Transform*>(r.target))
      name += " on " + t->gameObject().Path();
    else if (auto* g = dynamic_cast<GameObject*>(r.target))
      name += " on " + g->Path();
    else if (auto* c = dynamic_cast<Component*>(r.target))
      name += " on " + c->DebugName();
  }
  return name;
}

bool TweenManager::Nested(std::size_t i, const char* what) const {
  if (!records_[i].parent) return false;
  Log::Warning(NameOf(records_[i]) + ": " + what +
               " ignored, the tween is nested in a sequence (control the sequence)");
  return true;
}

// ---------------------------------------------------------------------------------------------
// Stepping

void TweenManager::Update() {
  const TimeState& time = Time::State();
  // A count rather than a flag, so that an Update called from within a callback does not compact
  // the list under the outer walk.
  ++updating_;
  // Tweens made during the walk start at the next frame; killed ones stay in place until after it.
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenRecord& r = records_[i];
    // Children are skipped because their sequence moves them; stepping them here as well would
    // advance them twice.
    if (!r.alive || r.parent || !r.playing || r.complete) continue;
    if (TargetGone(r)) {
      KillAt(i, false);
      continue;
    }
    MoveTo(i, r.position + (r.unscaled ? time.unscaledDeltaTime : time.deltaTime));
  }
  --updating_;
  if (updating_ == 0) Compact();
}

// Runs foreign code such as callbacks, setters and custom eases. An exception ends this tween
// alone and the others go on; on false the record is already dead and the caller has to stop.
template <class Fn>
bool TweenManager::Guarded(std::size_t i, const char* what, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Fail(i, what, e.what());
  } catch (...) {
    Fail(i, what, "unknown exception");
  }
  return false;
}

void TweenManager::Fail(std::size_t i, const char* what, std::string_view message) {
  Log::Error(NameOf(records_[i]) + ": " + what + " threw: " + std::string(message));
  KillAt(i, true);
}

// True means the step may go on, which includes having no callback of this kind. False means the
// callback threw, or killed, moved or restarted its own tween.
bool TweenManager::Fire(std::size_t i, std::uint32_t serial,
                        TweenRecord::Callback TweenRecord::Extras::*which, const char* what) {
  const TweenRecord& r = records_[i];
  if (r.extras && r.extras.get()->*which) {
    // A copy of the pointer keeps the function alive even if it replaces itself.
    TweenRecord::Callback fn = r.extras.get()->*which;
    if (!Guarded(i, what, [&] { (*fn)(); })) return false;
  }
  return Alive(i, serial);
}

// A custom curve wins over the enum. A sequence without an ease runs linearly, so that its
// children keep their own timing; other tweens leave Unset to EvaluateEase. Custom curves can
// throw, so callers wrap this in Guarded.
float TweenManager::EaseAt(const TweenRecord& r, double u) const {
  auto t = static_cast<float>(u);
  if (r.extras && r.extras->customEase) return r.extras->customEase(t);
  if (r.ease == Ease::Unset && r.sequence) return t;
  return EvaluateEase(r.ease, t);
}

// Moves a record to an absolute position, delay included, and fires what lies on the way. With 3
// loops of 1 second and a delay of 0.5, going from 1.2 to 2.7 is 0.7 to 2.2 after the delay:
// passes 0 and 1 end, each with OnStepComplete, then pass 2 is written at 0.2 with one OnUpdate.
// False means the step was cut short; true does not promise a live record, as Finish may have
// killed it.
bool TweenManager::MoveTo(std::size_t i, double position) {
  TweenRecord* r = &records_[i];
  if (!r->alive) return false;
  // Makes this the newest step, so an outer step of the same tween that is still running stops at
  // its next Alive check.
  const std::uint32_t serial = ++r->serial;
  const bool endless = r->loops < 0;
  const long long loops = std::max(1, r->loops);
  const double total = endless ? kInfinity : r->duration * static_cast<double>(loops);
  const double end = r->delay + total;
  position = std::max(0.0, position);
  if (!endless && position >= end - kEndSlack) position = end;
  const double from = r->position;
  r->position = position;

  if (!r->started) {
    // The position is already stored, so the delay runs down from step to step without any value
    // being read or written.
    if (position < r->delay) return true;
    // Set before the driver and OnStart run, so a move made from inside them does not start the
    // tween a second time.
    r->started = true;
    if (r->driver) {
      TweenDriver* d = r->driver.get();
      const bool relative = r->relative;
      if (!Guarded(i, "reading the start value", [&] { d->Start(relative); })) return false;
    }
    if (!Fire(i, serial, &TweenRecord::Extras::onStart, "OnStart")) return false;
    // OnStart may have created tweens and so grown the list; the pointer is fetched anew.
    r = &records_[i];
  }

  const double a = std::max(0.0, from - r->delay);
  const double b = std::max(0.0, position - r->delay);
  // Going backward only writes the value and reopens a finished tween; its own callbacks stay
  // silent.
  if (b < a) {
    r->complete = false;
    return ApplyAt(i, b, serial);
  }
  if (r->complete) return true;
  if (r->duration <= 0.0) return StepZeroLength(i, serial);

  const double dur = r->duration;
  auto passesDone = [&](double x) -> long long {
    // At the end the count is given outright, since rounding in the division could leave it one
    // pass short and the tween would not finish.
    if (!endless && x >= total) return loops;
    return static_cast<long long>(std::floor(x / dur));
  };
  const long long ka = passesDone(a);
  const long long kb = passesDone(b);
  // Every pass crossed ends on its end value before its OnStepComplete; the last one also
  // gets its OnUpdate first.
  for (long long p = std::max(ka, kb - kMaxPassesPerMove); p < kb; ++p) {
    // The pass at ka was begun by an earlier step; only those entered now need it.
    if (p > ka) BeginPass(i);
    if (!ApplyPass(i, p, 1.0, true, serial)) return false;
    records_[i].completedLoops = ClampInt(p + 1);
    if (!endless && p == loops - 1 && !Fire(i, serial, &TweenRecord::Extras::onUpdate, "OnUpdate"))
      return false;
    if (!Fire(i, serial, &TweenRecord::Extras::onStepComplete, "OnStepComplete")) return false;
  }
  if (!endless && kb >= loops) return Finish(i, serial);
  if (kb > ka) BeginPass(i);
  const double u = std::clamp(b / dur - static_cast<double>(kb), 0.0, 1.0);
  if (!ApplyPass(i, kb, u, true, serial)) return false;
  return Fire(i, serial, &TweenRecord::Extras::onUpdate, "OnUpdate");
}

// With no length there is no progress to divide by, so passes are counted directly and written at
// their end value. An endless one runs a single pass per step and takes its number from
// completedLoops; a finite one runs through its loops at once, limited to the last 1000.
bool TweenManager::StepZeroLength(std::size_t i, std::uint32_t serial) {
  if (records_[i].loops < 0) {
    const long long pass = records_[i].completedLoops;
    if (!ApplyPass(i, pass, 1.0, true, serial)) return false;
    if (!Fire(i, serial, &TweenRecord::Extras::onUpdate, "OnUpdate")) return false;
    records_[i].completedLoops = ClampInt(pass + 1);
    return Fire(i, serial, &TweenRecord::Extras::onStepComplete, "OnStepComplete");
  }
  const long long loops = std::max(1, records_[i].loops);
  for (long long p = std::max(0LL, loops - kMaxPassesPerMove); p < loops; ++p) {
    if (p > 0) BeginPass(i);
    if (!ApplyPass(i, p, 1.0, true, serial)) return false;
    records_[i].completedLoops = ClampInt(p + 1);
    if (p == loops - 1 && !Fire(i, serial, &TweenRecord::Extras::onUpdate, "OnUpdate"))
      return false;
    if (!Fire(i, serial, &TweenRecord::Extras::onStepComplete, "OnStepComplete")) return false;
  }
  return Finish(i, serial);
}

// Writes the value for a time after the delay without firing the tween's own callbacks; used for
// going backward and for restarts.
bool TweenManager::ApplyAt(std::size_t i, double local, std::uint32_t serial) {
  const TweenRecord& r = records_[i];
  long long pass = 0;
  double u = 0.0;
  if (r.duration > 0.0) {
    pass = static_cast<long long>(std::floor(local / r.duration));
    // The exact end belongs to the last pass. With 3 loops of 2 seconds, 6 would give pass 3 at
    // progress 0; the limit makes it pass 2 at progress 1.
    if (r.loops >= 0) pass = std::min<long long>(pass, std::max(1, r.loops) - 1);
    u = std::clamp(local / r.duration - static_cast<double>(pass), 0.0, 1.0);
  }
  records_[i].completedLoops = ClampInt(pass);
  if (!ApplyPass(i, pass, u, false, serial)) return false;
  // Back at the very start, the sequence's callbacks at time 0 are due again.
  if (records_[i].sequence && local <= 0.0) records_[i].sequence->lastTime = -1.0;
  return Alive(i, serial);
}

bool TweenManager::ApplyPass(std::size_t i, long long pass, double u, bool fire,
                             std::uint32_t serial) {
  const TweenRecord& r = records_[i];
  // A yoyo pass back plays the pass forth reversed in time, ease included.
  const bool back = r.loopType == LoopType::Yoyo && pass % 2 != 0;
  // On an odd yoyo pass, progress 0.25 is written as 0.75. The ease is applied after this flip.
  const double v = back ? 1.0 - u : u;
  if (r.sequence) {
    float e = 0.0f;
    if (!Guarded(i, "ease", [&] { e = EaseAt(records_[i], v); })) return false;
    // For a sequence the ease bends its time, not a value. The clamp keeps an overshooting ease
    // within the sequence's length.
    const double time = std::clamp(static_cast<double>(e), 0.0, 1.0) * records_[i].duration;
    AdvanceChildren(i, time, fire, serial);
    return Alive(i, serial);
  }
  if (!r.driver) return true;
  TweenDriver* d = r.driver.get();
  // Only incremental loops tell the driver how many passes came before; the other types write the
  // same range each pass.
  const int increments = r.loopType == LoopType::Incremental ? ClampInt(pass) : 0;
  if (!Guarded(i, "setter", [&] { d->Apply(EaseAt(records_[i], v), increments); })) return false;
  return Alive(i, serial);
}

void TweenManager::BeginPass(std::size_t i) {
  TweenRecord& r = records_[i];
  // A yoyo sequence continues from where the last pass ended, so there is nothing to wind back.
  if (!r.sequence || r.loopType == LoopType::Yoyo) return;
  // A restarting sequence winds its children back, last first so that the earliest start value of
  // a shared property wins, and its callbacks become due again.
  AdvanceChildren(i, 0.0, false, r.serial);
  records_[i].sequence->lastTime = -1.0;
}

bool TweenManager::Finish(std::size_t i, std::uint32_t serial) {
  TweenRecord& r = records_[i];
  // Marked complete before OnComplete runs, so a Restart from that callback clears the flag,
  // changes the serial and thereby avoids the kill below.
  r.complete = true;
  r.completedLoops = std::max(1, r.loops);
  if (!Fire(i, serial, &TweenRecord::Extras::onComplete, "OnComplete")) return false;
  // A finished child stays alive whatever its auto-kill setting, because a looping or rewound
  // sequence needs it again.
  if (!records_[i].parent && records_[i].autoKill) KillAt(i, true);
  return true;
}

// Brings children and callbacks to a sequence time, in entry order going forward and in reverse
// going back. The fire flag covers only the sequence's own callbacks; children decide about theirs
// in MoveTo.
void TweenManager::AdvanceChildren(std::size_t i, double time, bool fire, std::uint32_t serial) {
  // Entries are fixed once the sequence has started, so they can be walked by reference while
  // callbacks add records elsewhere.
  TweenRecord::SequenceData& sd = *records_[i].sequence;
  const double from = sd.lastTime;
  sd.lastTime = time;
  const bool forward = time >= from;

  auto step = [&](const TweenRecord::Entry& e) {
    if (!e.childId) {
      // One end of the range is open so that a callback runs once per crossing: stepping from 1 to
      // 2 and then to 3 fires an entry at 2 in the first step only. The initial -1 in lastTime
      // lets an entry at 0 count as crossed.
      const bool crossed =
          forward ? (from < e.start && e.start <= time) : (time <= e.start && e.start < from);
      if (fire && crossed) {
        // An exception here is logged and the sequence goes on, unlike one in a tween's own
        // callback, which kills that tween.
        TweenRecord::Callback fn = e.callback;
        try {
          (*fn)();
        } catch (const std::exception& ex) {
          Log::Error(NameOf(records_[i]) + ": callback at " + std::to_string(e.start) +
                     " s threw: " + ex.what());
        } catch (...) {
          Log::Error(NameOf(records_[i]) + ": callback at " + std::to_string(e.start) +
                     " s threw: unknown exception");
        }
      }
      return Alive(i, serial);
    }
    const std::size_t c = LiveIndex(e.childId, e.childSlot);
    // A child that was killed leaves its entry behind; it is passed over and the rest keep their
    // times.
    if (c == kNone) return true;
    // Not reached yet (forward), or never reached (backward).
    if ((forward ? time : from) < e.start) return true;
    if (TargetGone(records_[c])) {
      KillAt(c, false);
      return true;
    }
    // Sequence time 5 with a child at 2 that spans 2 seconds gives 2, the child's end, so a large
    // step still finishes it.
    const double local = std::clamp(time - e.start, 0.0, SpanOf(records_[c]));
    // A child already resting at this position is left alone, or its value would be written again
    // each frame over whatever else animates the property.
    if (records_[c].started && records_[c].position == local) return true;
    // The result is ignored because a child that fails or is killed does not stop the sequence;
    // only the sequence's own state decides that.
    MoveTo(c, local);
    return Alive(i, serial);
  };

  if (forward) {
    for (std::size_t k = 0; k < sd.entries.size(); ++k)
      if (!step(sd.entries[k])) return;
  } else {
    for (std::size_t k = sd.entries.size(); k-- > 0;)
      if (!step(sd.entries[k])) return;
  }
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenManager::KillAt(std::size_t i, bool notify) {
  TweenRecord& r = records_[i];
  if (!r.alive) return;
  // Done before any callback runs, so an OnKill that kills the same tween again finds it dead and
  // returns. Nothing is freed here: a driver or callback still on the call stack stays valid until
  // Compact.
  r.alive = false;
  ++r.serial;
  ++dead_;
  if (r.sequence) {
    const auto& entries = r.sequence->entries;
    for (std::size_t k = entries.size(); k-- > 0;) {
      if (!entries[k].childId) continue;
      const std::size_t c = LiveIndex(entries[k].childId, entries[k].childSlot);
      // Children die with their sequence, last first, and their OnKill runs before the sequence's
      // own.
      if (c != kNone) KillAt(c, notify);
    }
  }
  if (!notify) return;
  const TweenRecord& dead = records_[i];
  if (!dead.extras || !dead.extras->onKill) return;
  TweenRecord::Callback fn = dead.extras->onKill;
  try {
    (*fn)();
  } catch (const std::exception& e) {
    Log::Error(NameOf(records_[i]) + ": OnKill threw: " + e.what());
  } catch (...) {
    Log::Error(NameOf(records_[i]) + ": OnKill threw: unknown exception");
  }
}

void TweenManager::CompleteAt(std::size_t i) {
  const TweenRecord& r = records_[i];
  if (r.loops < 0 || r.complete) return;
  // The span includes the delay, so a tween still waiting is started and finished in one move,
  // with its callbacks.
  MoveTo(i, SpanOf(r));
}

void TweenManager::KillOrComplete(std::size_t i, bool complete) {
  if (complete) CompleteAt(i);
  // Needed even after completion, for endless, nested and kept-alive tweens. If completing has
  // already killed the record, this does nothing.
  KillAt(i, true);
}

// Sets the position directly and writes the start value without callbacks. The started flag stays
// as it was, so a tween that has run keeps the start value it read and does not fire OnStart
// again.
void TweenManager::RestartAt(std::size_t i, bool includeDelay) {
  TweenRecord& r = records_[i];
  r.playing = true;
  r.complete = false;
  r.completedLoops = 0;
  r.position = includeDelay ? 0.0 : r.delay;
  const std::uint32_t serial = ++r.serial;
  if (r.started) ApplyAt(i, 0.0, serial);
}

void TweenManager::GotoAt(std::size_t i, double seconds, bool andPlay) {
  records_[i].playing = andPlay;
  MoveTo(i, records_[i].delay + std::max(0.0, seconds));
}

void TweenManager::SetTargetAt(std::size_t i, Object* target) {
  TweenRecord& r = records_[i];
  r.target = target;
  r.targetLife = target ? target->life() : nullptr;
  r.holder = nullptr;
  // A transform's game object is remembered too, so that destroying the object stops the tween
  // even when the transform itself is not marked yet.
  if (auto* t = dynamic_cast<Transform*>(target)) r.holder = &t->gameObject();
}

void TweenManager::SetLoopsAt(std::size_t i, int loops, LoopType type) {
  TweenRecord& r = records_[i];
  // Any negative count becomes -1 and 0 becomes 1.
  r.loops = loops < 0 ? -1 : std::max(1, loops);
  r.loopType = type;
  // An endless child would have an infinite span, and so would make the sequence's duration
  // infinite.
  if (r.parent && r.loops < 0) {
    Log::Warning(NameOf(r) + ": endless loops in a sequence run once");
    r.loops = 1;
  }
  if (std::size_t p = ParentOf(r); p != kNone) Relayout(p);
}

void TweenManager::SetDelayAt(std::size_t i, double delay) {
  TweenRecord& r = records_[i];
  if (r.started) {
    Log::Warning(NameOf(r) + ": SetDelay after the start is ignored");
    return;
  }
  // Negative, infinite and NaN delays become 0.
  r.delay = std::isfinite(delay) ? std::max(0.0, delay) : 0.0;
  if (std::size_t p = ParentOf(r); p != kNone) Relayout(p);
}

// Nested tweens are included and are taken out of their sequences. The count is fixed beforehand,
// so tweens created by the callbacks survive; killed records stay in place, which keeps the
// indices valid.
int TweenManager::Kill(const Object* target, bool complete) {
  int n = 0;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!records_[i].alive || !HasTarget(records_[i], target)) continue;
    KillOrComplete(i, complete);
    ++n;
  }
  return n;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  int n = 0;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenRecord& r = records_[i];
    if (!r.alive || !r.extras || !r.extras->hasStringId || r.extras->stringId != id) continue;
    KillOrComplete(i, complete);
    ++n;
  }
  return n;
}

int TweenManager::KillById(int id, bool complete) {
  int n = 0;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenRecord& r = records_[i];
    if (!r.alive || !r.hasIntId || r.intId != id) continue;
    KillOrComplete(i, complete);
    ++n;
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Children are not visited or counted on their own, as killing their sequence takes them
    // along.
    if (!records_[i].alive || records_[i].parent) continue;
    KillOrComplete(i, complete);
    ++n;
  }
  return n;
}

int TweenManager::Complete(const Object* target) {
  int n = 0;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenRecord& r = records_[i];
    // Skips what cannot be completed, so the result counts only tweens that were really sent to
    // their end.
    if (!r.alive || r.parent || !HasTarget(r, target) || r.loops < 0 || r.complete) continue;
    CompleteAt(i);
    ++n;
  }
  return n;
}

bool TweenManager::IsTweening(const Object* target, bool onlyPlaying) const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const TweenRecord& r = records_[i];
    // A tween whose target is destroyed stays alive until its next step but no longer counts.
    if (!r.alive || !HasTarget(r, target) || TargetGone(r)) continue;
    if (!onlyPlaying || PlayingAt(i)) return true;
  }
  return false;
}

// A sequence counts as one, whatever it holds. Paused tweens and finished ones kept alive are
// included.
int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [](const TweenRecord& r) { return r.alive && !r.parent; }));
}

int TweenManager::PlayingCount() const {
  int n = 0;
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (!records_[i].parent && PlayingAt(i)) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Building sequences

bool TweenManager::CanBuild(std::size_t seq, const char* what) const {
  const TweenRecord& s = records_[seq];
  // Time spent in the delay counts as started too. AdvanceChildren relies on this, since it walks
  // the entries by reference while callbacks run.
  if (!s.started && s.position <= 0.0) return true;
  Log::Error(NameOf(s) + ": " + what + " ignored, the sequence has already started");
  return false;
}

// Places a tween in a sequence that has not started. For a sequence of 3 seconds and a child of 2,
// Append starts it at 3 and gives 5 seconds; Insert at 1 leaves 3; Prepend moves the rest back by
// 2 and gives 5; Join uses the start of the last addition.
void TweenManager::AddChild(std::size_t seq, const Tween& child, Place place, double at) {
  if (!CanBuild(seq, "adding a tween")) return;
  const std::size_t c = LiveIndex(child.id_, child.slot_);
  const char* fault = nullptr;
  if (c == kNone) {
    fault = "the tween is not alive";
  } else if (c == seq) {
    fault = "a sequence cannot hold itself";
  } else if (records_[c].parent) {
    fault = "the tween is already in a sequence";
  } else if (records_[c].started || records_[c].position > 0.0) {
    fault = "the tween has already started";
  } else {
    // Looks through the sequences above this one. Letting a holder become a child would close a
    // loop, and walks up the parents would not end.
    for (std::size_t p = ParentOf(records_[seq]); p != kNone; p = ParentOf(records_[p]))
      if (p == c) fault = "the tween holds this sequence";
  }
  if (fault) {
    Log::Error(NameOf(records_[seq]) + ": cannot add " +
               (c == kNone ? std::string("a tween") : NameOf(records_[c])) + ": " + fault);
    return;
  }

  TweenRecord& ch = records_[c];
  if (ch.loops < 0) {
    Log::Warning(NameOf(ch) + ": endless loops in a sequence run once");
    ch.loops = 1;
  }
  ch.parent = records_[seq].id;
  ch.parentSlot = records_[seq].slot;
  const double span = SpanOf(ch);

  TweenRecord& s = records_[seq];
  auto& sd = *s.sequence;
  double start = 0.0;
  switch (place) {
    case Place::Append:
      start = s.duration;
      break;
    case Place::Join:
      start = sd.lastStart;
      break;
    case Place::Insert:
      start = std::isfinite(at) ? std::max(0.0, at) : 0.0;
      break;
    case Place::Prepend:
      Shift(seq, span);
      break;
  }
  TweenRecord::Entry entry{start, ch.id, ch.slot, nullptr};
  if (place == Place::Prepend) {
    sd.entries.insert(sd.entries.begin(), entry);
  } else {
    // Entries stay sorted by start, which the walk in AdvanceChildren needs. The upper bound puts
    // an equal start after the existing ones, so ties run in the order they were added.
    auto pos = std::upper_bound(sd.entries.begin(), sd.entries.end(), start,
                                [](double t, const TweenRecord::Entry& e) { return t < e.start; });
    sd.entries.insert(pos, entry);
  }
  sd.lastStart = start;
  s.duration = std::max(s.duration, start + span);
  if (std::size_t p = ParentOf(s); p != kNone) Relayout(p);
}

// A callback takes no time: appended to a 3 second sequence it sits at 3 and the length stays 3. A
// prepended one goes to the front at 0 without moving the others.
void TweenManager::AddCallback(std::size_t seq, std::function<void()> fn, Place place, double at) {
  if (!CanBuild(seq, "adding a callback")) return;
  if (!fn) {
    Log::Warning(NameOf(records_[seq]) + ": an empty callback is not added");
    return;
  }
  TweenRecord& s = records_[seq];
  auto& sd = *s.sequence;
  double start = 0.0;
  if (place == Place::Append) start = s.duration;
  if (place == Place::Insert) start = std::isfinite(at) ? std::max(0.0, at) : 0.0;
  // The child id of 0 is what marks an entry as a callback.
  TweenRecord::Entry entry{start, 0, 0,
                           std::make_shared<const std::function<void()>>(std::move(fn))};
  if (place == Place::Prepend) {
    sd.entries.insert(sd.entries.begin(), std::move(entry));
  } else {
    auto pos = std::upper_bound(sd.entries.begin(), sd.entries.end(), start,
                                [](double t, const TweenRecord::Entry& e) { return t < e.start; });
    sd.entries.insert(pos, std::move(entry));
  }
  sd.lastStart = start;
  s.duration = std::max(s.duration, start);
  if (std::size_t p = ParentOf(s); p != kNone) Relayout(p);
}

// An interval has no entry; it exists only as added duration or shifted starts. Appending 1 second
// to a 3 second sequence gives 4, and a tween joined next starts at 3, together with the interval.
void TweenManager::AddInterval(std::size_t seq, double seconds, bool prepend) {
  if (!CanBuild(seq, "adding an interval")) return;
  seconds = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  TweenRecord& s = records_[seq];
  if (prepend) {
    Shift(seq, seconds);
    s.sequence->lastStart = 0.0;
  } else {
    s.sequence->lastStart = s.duration;
    s.duration += seconds;
  }
  if (std::size_t p = ParentOf(s); p != kNone) Relayout(p);
}

// Leaves lastStart as it is, so callers set it afterwards.
void TweenManager::Shift(std::size_t seq, double by) {
  TweenRecord& s = records_[seq];
  for (auto& e : s.sequence->entries) e.start += by;
  s.duration += by;
}

// Works from the inside out, so each parent sees the updated span of the sequence below it. An
// entry at 2 whose child now spans 3 needs a length of 5. Lengths are only raised, which keeps
// intervals added at the end.
void TweenManager::Relayout(std::size_t seq) {
  // A nested tween or sequence changed its length: its sequence (and theirs) may grow with it.
  for (std::size_t s = seq; s != kNone; s = ParentOf(records_[s])) {
    TweenRecord& r = records_[s];
    for (const auto& e : r.sequence->entries) {
      if (!e.childId) continue;
      const std::size_t c = LiveIndex(e.childId, e.childSlot);
      if (c != kNone) r.duration = std::max(r.duration, e.start + SpanOf(records_[c]));
    }
  }
}

// Closes the gaps left by killed records and keeps the order of the rest, so tweens go on stepping
// in the order they were made. Indices change here, so it must not run during a walk over the
// list.
void TweenManager::Compact() {
  if (dead_ == 0) return;
  std::size_t w = 0;
  for (std::size_t k = 0; k < records_.size(); ++k) {
    if (!records_[k].alive) {
      // Clearing the id makes old handles miss at once, even before the slot is given to another
      // tween.
      slots_[records_[k].slot].id = 0;
      freeSlots_.push_back(records_[k].slot);
      continue;
    }
    if (w != k) {
      records_[w] = std::move(records_[k]);
      // The slot must follow the record to its new index, or live handles and sequence entries
      // would reach the wrong one.
      slots_[records_[w].slot].index = w;
    }
    ++w;
  }
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(w), records_.end());
  dead_ = 0;
}

}  // namespace engine
