/*
 * Forwards every call on a handle to the record it names. Each setter, query and control first
 * looks the record up through Live, and a failed lookup turns the call into a no-op or a zero
 * answer. Plain settings are written straight into the record, while rarer ones go into its
 * extras, created on first use. Whatever touches timing, targets or a parent sequence is passed to
 * the manager by record index, because other records or the value on screen may have to follow.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// An empty function becomes null, so passing one to a setter such as OnUpdate removes the
// callback. Shared ownership lets the manager hold on to a function while it runs, even if it
// replaces itself.
TweenRecord::Callback Wrap(std::function<void()> fn) {
  return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

}  // namespace

// The out parameters are written on success only, so callers must test the result before reading
// them. Don't keep the pointer: compaction moves records.
TweenRecord* Tween::Live(TweenManager** manager, std::size_t* index) const {
  TweenManager* m = TweenManager::Find();
  if (!m) return nullptr;
  std::size_t i = m->LiveIndex(id_, slot_);
  if (i == TweenManager::kNone) return nullptr;
  if (manager) *manager = m;
  if (index) *index = i;
  return &m->records_[i];
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Live()) {
    r->ease = ease;
    // A custom curve takes precedence over the enum when the ease is evaluated, so it has to go
    // for the new ease to show.
    if (r->extras) r->extras->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
  if (TweenRecord* r = Live()) r->EnsureExtras().customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i)) m->SetDelayAt(i, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i)) m->SetLoopsAt(i, loops, type);
  return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  if (TweenRecord* r = Live()) r->unscaled = isIndependentUpdate;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i)) m->SetTargetAt(i, target);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenRecord* r = Live()) r->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Live()) r->relative = relative;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenRecord* r = Live()) {
    auto& x = r->EnsureExtras();
    x.stringId = std::move(id);
    x.hasStringId = true;
  }
  return *this;
}

Tween& Tween::SetId(int id) {
  if (TweenRecord* r = Live()) {
    r->intId = id;
    r->hasIntId = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (TweenRecord* r = Live()) r->EnsureExtras().onStart = Wrap(std::move(fn));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenRecord* r = Live()) r->EnsureExtras().onUpdate = Wrap(std::move(fn));
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (TweenRecord* r = Live()) r->EnsureExtras().onStepComplete = Wrap(std::move(fn));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenRecord* r = Live()) r->EnsureExtras().onComplete = Wrap(std::move(fn));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (TweenRecord* r = Live()) r->EnsureExtras().onKill = Wrap(std::move(fn));
  return *this;
}

bool Tween::IsActive() const {
  return Live() != nullptr;
}

bool Tween::IsPlaying() const {
  TweenManager* m;
  std::size_t i;
  return Live(&m, &i) && m->PlayingAt(i);
}

bool Tween::IsComplete() const {
  const TweenRecord* r = Live();
  return r && r->complete;
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenRecord* r = Live();
  if (!r) return 0.0f;
  // The position includes the delay, so while the tween still waits the difference is negative and
  // counts as 0.
  double local = std::max(0.0, r->position - r->delay);
  if (!includeLoops) {
    if (r->duration <= 0.0) return 0.0f;
    // With a delay of 1, a duration of 2 and a position of 6, 5 seconds are played and 1 of them
    // in the current pass. A complete tween would give a remainder of 0, hence its full duration.
    local = r->complete ? r->duration : std::fmod(local, r->duration);
  }
  return static_cast<float>(local);
}

float Tween::Duration(bool includeLoops) const {
  const TweenRecord* r = Live();
  if (!r) return 0.0f;
  if (!includeLoops) return static_cast<float>(r->duration);
  if (r->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(r->duration * std::max(1, r->loops));
}

float Tween::Delay() const {
  const TweenRecord* r = Live();
  return r ? static_cast<float>(r->delay) : 0.0f;
}

int Tween::CompletedLoops() const {
  const TweenRecord* r = Live();
  return r ? r->completedLoops : 0;
}

// Unlike the controls below, this has no nesting check, so a child can be taken out of its
// sequence.
void Tween::Kill(bool complete) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i)) m->KillOrComplete(i, complete);
}

void Tween::Complete() {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i) && !m->Nested(i, "Complete")) m->CompleteAt(i);
}

void Tween::Pause() {
  TweenManager* m;
  std::size_t i;
  // Only the flag changes; the position stays, so Play resumes where Pause stopped.
  if (TweenRecord* r = Live(&m, &i); r && !m->Nested(i, "Pause")) r->playing = false;
}

void Tween::Play() {
  TweenManager* m;
  std::size_t i;
  if (TweenRecord* r = Live(&m, &i); r && !m->Nested(i, "Play")) r->playing = true;
}

void Tween::Restart(bool includeDelay) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i) && !m->Nested(i, "Restart")) m->RestartAt(i, includeDelay);
}

void Tween::Goto(float seconds, bool andPlay) {
  TweenManager* m;
  std::size_t i;
  if (Live(&m, &i) && !m->Nested(i, "Goto")) m->GotoAt(i, seconds, andPlay);
}

}  // namespace engine
