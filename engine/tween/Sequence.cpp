/*
 * Forwards timeline building to the TweenManager. Each call has Live look up the record, manager
 * and slot index behind this handle, lets Buildable check the result, and then passes the new item
 * on with its place. On a dead sequence the call logs an error, adds nothing and still returns the
 * sequence, so a chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Building on a dead sequence would leave the tween running on its own, so it is reported.
bool Buildable(const TweenRecord* live, const char* what) {
  if (live) return true;
  Log::Error(std::string("Sequence::") + what + ": the sequence is not alive");
  return false;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  // Live fills m and i while Buildable's argument is evaluated, so both are set before AddChild
  // uses them. m must not be touched when the check fails.
  if (Buildable(Live(&m, &i), "Append")) m->AddChild(i, tween, TweenManager::Place::Append, 0.0);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  if (Buildable(Live(&m, &i), "Join")) m->AddChild(i, tween, TweenManager::Place::Join, 0.0);
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  // The caller's time goes along only for the Insert place; the other places pass 0.0.
  if (Buildable(Live(&m, &i), "Insert")) m->AddChild(i, tween, TweenManager::Place::Insert, atTime);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  if (Buildable(Live(&m, &i), "Prepend")) m->AddChild(i, tween, TweenManager::Place::Prepend, 0.0);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  // The last argument picks the end of the timeline (false) or its start (true).
  if (Buildable(Live(&m, &i), "AppendInterval")) m->AddInterval(i, seconds, false);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  if (Buildable(Live(&m, &i), "PrependInterval")) m->AddInterval(i, seconds, true);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  // The callback is moved only once the check has passed; otherwise it is destroyed unrun with the
  // parameter.
  if (Buildable(Live(&m, &i), "AppendCallback"))
    m->AddCallback(i, std::move(fn), TweenManager::Place::Append, 0.0);
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  if (Buildable(Live(&m, &i), "InsertCallback"))
    m->AddCallback(i, std::move(fn), TweenManager::Place::Insert, atTime);
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  TweenManager* m = nullptr;
  std::size_t i = 0;
  if (Buildable(Live(&m, &i), "PrependCallback"))
    m->AddCallback(i, std::move(fn), TweenManager::Place::Prepend, 0.0);
  return *this;
}

}  // namespace engine
