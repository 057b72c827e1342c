#pragma once
// A tween made of tweens and callbacks laid out on one timeline. The sequence owns what is put
// into it: nested tweens are stepped by the sequence only, at their place on its timeline, and
// die with it. A sequence is built before it starts; once it has run a step it takes nothing
// more. Its own ease (linear unless set) bends the whole timeline.
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the last thing added (tween, interval or callback).
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atTime, const Tween& tween);
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atTime, std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);

  // The setters of Tween, returning the sequence so that building can go on after them.
  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetEase(EaseFunction curve) { return Chain(Tween::SetEase(std::move(curve))); }
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Chain(Tween::SetLoops(loops, type));
  }
  Sequence& SetUpdate(bool isIndependentUpdate) {
    return Chain(Tween::SetUpdate(isIndependentUpdate));
  }
  Sequence& SetTarget(Object* target) { return Chain(Tween::SetTarget(target)); }
  Sequence& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
  Sequence& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
  Sequence& SetId(int id) { return Chain(Tween::SetId(id)); }
  Sequence& OnStart(std::function<void()> fn) { return Chain(Tween::OnStart(std::move(fn))); }
  Sequence& OnUpdate(std::function<void()> fn) { return Chain(Tween::OnUpdate(std::move(fn))); }
  Sequence& OnStepComplete(std::function<void()> fn) {
    return Chain(Tween::OnStepComplete(std::move(fn)));
  }
  Sequence& OnComplete(std::function<void()> fn) { return Chain(Tween::OnComplete(std::move(fn))); }
  Sequence& OnKill(std::function<void()> fn) { return Chain(Tween::OnKill(std::move(fn))); }

 private:
  friend class TweenManager;
  Sequence(std::uint64_t id, std::uint32_t slot) : Tween(id, slot) {}
  Sequence& Chain(Tween&) { return *this; }
};

}  // namespace engine
