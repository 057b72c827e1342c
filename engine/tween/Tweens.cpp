/*
 * Thin functions over the runtime's TweenManager. The makers fetch it with Instance(), so they
 * need an installed manager; the kills and queries fetch it with Find() and return 0 or false when
 * there is none.
 */
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter holds its own copy of from, so the start is the same however late the tween reads
  // it.
  return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
  Tween t = TweenManager::Instance().Create(nullptr, seconds);
  // Hooked to the end of each pass, fn runs at 2, 4 and 6 seconds for a 2-second call with
  // SetLoops(3).
  t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnStepComplete(std::move(fn));
  return t;
}

Sequence NewSequence() {
  return TweenManager::Instance().CreateSequence();
}

// Queries answer without making a manager when there is none yet.
int Kill(const Object* target, bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->Kill(target, complete) : 0;
}

int KillById(std::string_view id, bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->KillById(id, complete) : 0;
}

int KillById(int id, bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->KillById(id, complete) : 0;
}

int KillAll(bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->KillAll(complete) : 0;
}

int Complete(const Object* target) {
  TweenManager* m = TweenManager::Find();
  return m ? m->Complete(target) : 0;
}

bool IsTweening(const Object* target, bool onlyPlaying) {
  TweenManager* m = TweenManager::Find();
  return m && m->IsTweening(target, onlyPlaying);
}

int ActiveCount() {
  TweenManager* m = TweenManager::Find();
  return m ? m->ActiveCount() : 0;
}

int PlayingCount() {
  TweenManager* m = TweenManager::Find();
  return m ? m->PlayingCount() : 0;
}

}  // namespace engine::Tweens
