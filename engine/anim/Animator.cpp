/*
 * Runs a state machine over the controller's clips. Each Update calls Step, which looks for a
 * transition, advances the current playback and, during a cross-fade, the incoming one, then hands
 * out the events passed and runs the IK pass. Events are gathered first and delivered once the
 * playbacks have settled, so a receiver that calls CrossFade or Play acts on a finished step.
 * Parameter values lie index for index beside the controller's parameters, so Rebind must follow
 * any change to that list.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimatorIKHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A frame far longer than a short looping clip still raises each of its events a bounded number
// of times.
constexpr int kMaxPassesPerStep = 16;
}  // namespace

// Faults are logged and do not stop the binding, so a faulty controller still plays as far as it
// can.
void Animator::Awake() {
  for (const std::string& fault : controller_.Validate())
    Log::Error(DebugName() + ": controller: " + fault);
  Rebind();
}

void Animator::SetController(AnimatorController controller) {
  controller_ = std::move(controller);
  // Before Awake it is enough to store the controller, since Awake validates and binds it.
  if (awoken()) {
    for (const std::string& fault : controller_.Validate())
      Log::Error(DebugName() + ": controller: " + fault);
    Rebind();
  }
}

void Animator::Rebind() {
  // Every value starts at 0; just bools then take their default, so a trigger always starts unset.
  values_.assign(controller_.parameters.size(), 0);
  for (size_t i = 0; i < values_.size(); ++i)
    if (controller_.parameters[i].type == AnimatorParameterType::Bool)
      values_[i] = controller_.parameters[i].defaultBool ? 1 : 0;
  current_ = Playback{controller_.DefaultStateIndex(), 0.0f, true};
  next_ = Playback{};
  inTransition_ = false;
  transitionElapsed_ = transitionDuration_ = 0.0f;
  Transform* hands[2] = {leftHand.get(), rightHand.get()};
  for (int i = 0; i < 2; ++i) {
    Effector& e = effectors_[i];
    // Undoes the last IK pull if the hand is still exactly where that pass left it. A hand moved
    // since then keeps its place.
    if (e.written && hands[i] && hands[i]->localPosition() == e.writtenLocal)
      hands[i]->SetLocalPosition(e.poseLocal);
    e.written = false;
    goals_[i] = Goal{};
  }
}

int Animator::Parameter(const std::string& name, const char* op) const {
  const int i = controller_.FindParameter(name);
  if (i < 0) Log::Warning(DebugName() + ": " + op + ": no parameter \"" + name + "\"");
  return i;
}

void Animator::SetBool(const std::string& name, bool value) {
  const int i = Parameter(name, "SetBool");
  if (i >= 0) values_[i] = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, "GetBool");
  return i >= 0 && values_[i] != 0;
}
void Animator::SetTrigger(const std::string& name) {
  const int i = Parameter(name, "SetTrigger");
  if (i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  const int i = Parameter(name, "ResetTrigger");
  if (i >= 0) values_[i] = 0;
}
bool Animator::GetTrigger(const std::string& name) const {
  const int i = Parameter(name, "GetTrigger");
  return i >= 0 && values_[i] != 0;
}

bool Animator::HasState(const std::string& stateName) const {
  return controller_.FindState(stateName) >= 0;
}

void Animator::StartTransition(int to, float duration) {
  // A transition under way is cut short: its incoming state plays on as the source.
  if (inTransition_) current_ = next_;
  next_ = Playback{to, 0.0f, true};
  // With no duration the state is swapped at once. The copy left in next_ is ignored while
  // inTransition_ is false.
  if (duration <= 0.0f) {
    current_ = next_;
    inTransition_ = false;
    return;
  }
  inTransition_ = true;
  transitionElapsed_ = 0.0f;
  transitionDuration_ = duration;
}

void Animator::CrossFade(const std::string& stateName, float duration) {
  const int s = controller_.FindState(stateName);
  if (s < 0) {
    Log::Error(DebugName() + ": CrossFade: no state \"" + stateName + "\"");
    return;
  }
  StartTransition(s, duration);
}

void Animator::Play(const std::string& stateName) {
  CrossFade(stateName, 0.0f);
}

// For a valid state the answer is above 0: a missing clip or a length of 0 counts as 1 second, so
// the divisions by it in Info and EvaluateTransitions stay defined.
float Animator::StateLength(int state) const {
  if (state < 0) return 0.0f;
  const AnimationClip* clip = controller_.FindClip(controller_.states[state].clip);
  return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

AnimatorStateInfo Animator::Info(const Playback& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const AnimatorState& s = controller_.states[p.state];
  const AnimationClip* clip = controller_.FindClip(s.clip);
  info.name = s.name;
  info.length = StateLength(p.state);
  info.normalizedTime = p.time / info.length;
  info.speed = s.speed;
  info.loop = clip && clip->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  return Info(current_);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
  return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int) const {
  return inTransition_;
}

bool Animator::ParameterHolds(const AnimatorCondition& c) const {
  const int i = controller_.FindParameter(c.parameter);
  // An unknown parameter fails in both modes, IfNot included.
  if (i < 0) return false;
  const bool on = values_[i] != 0;
  return c.mode == AnimatorConditionMode::If ? on : !on;
}

// The first transition in controller order that qualifies wins, at most one per step, and none is
// looked for while another is running.
void Animator::EvaluateTransitions() {
  if (inTransition_ || current_.state < 0) return;
  const std::string& now = controller_.states[current_.state].name;
  for (const AnimatorTransition& t : controller_.transitions) {
    if (!t.from.empty() && t.from != now) continue;
    const int to = controller_.FindState(t.to);
    // A transition with an empty source starts from any state but never into the one already
    // playing, or it would keep restarting it. One that names its source may lead back to it.
    if (to < 0 || (t.from.empty() && to == current_.state)) continue;
    // With neither an exit time nor a condition nothing would hold it back, so it is never taken.
    if (!t.hasExitTime && t.conditions.empty()) continue;
    // Exit time counts in clip lengths: with a 2 s clip, 0.75 is reached at 1.5 s. Time is not
    // wrapped on loops, so once reached it stays reached.
    if (t.hasExitTime && current_.time / StateLength(current_.state) < t.exitTime) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const AnimatorCondition& c) { return ParameterHolds(c); }))
      continue;
    // Triggers are used up just when every condition held; a failed test leaves them set for a
    // later step. The index is valid here, since ParameterHolds rejects unknown names.
    for (const AnimatorCondition& c : t.conditions) {
      const int i = controller_.FindParameter(c.parameter);
      if (controller_.parameters[i].type == AnimatorParameterType::Trigger) values_[i] = 0;
    }
    StartTransition(to, t.duration);
    return;
  }
}

// Moves one playback on and collects the events in the span after `from` up to and including `to`.
// A fresh playback includes `from` as well, so an event at time 0 fires once, on the first step.
void Animator::Advance(Playback& p, float deltaTime, std::vector<AnimationEvent>& fired) const {
  if (p.state < 0) return;
  const AnimatorState& s = controller_.states[p.state];
  const float from = p.time;
  // A negative product counts as 0, so time never runs backwards.
  const float to = from + std::max(0.0f, deltaTime * s.speed);
  const bool includeStart = p.fresh;
  p.time = to;
  p.fresh = false;
  const AnimationClip* clip = controller_.FindClip(s.clip);
  if (!clip || !(clip->length > 0.0f) || clip->events().empty()) return;
  const float length = clip->length;
  auto passed = [&](float at) { return (includeStart ? at >= from : at > from) && at <= to; };
  if (!clip->loop) {
    for (const AnimationEvent& e : clip->events())
      if (passed(e.time)) fired.push_back(e);
    return;
  }
  // Looping time keeps growing, so each pass shifts the events by whole lengths. With length 1 and
  // an event at 0.25, a step from 0.9 to 1.3 covers passes 0 and 1 and fires once, at 1.25.
  const int firstPass = static_cast<int>(std::floor(from / length));
  // Bounds the work of one huge step. The time has already moved on in full, so events of passes
  // beyond the limit are dropped, not made up later.
  const int lastPass =
      std::min(static_cast<int>(std::floor(to / length)), firstPass + kMaxPassesPerStep);
  for (int pass = firstPass; pass <= lastPass; ++pass)
    for (const AnimationEvent& e : clip->events())
      if (e.time <= length && passed(pass * length + e.time)) fired.push_back(e);
}

void Animator::Step(float deltaTime) {
  if (current_.state < 0) return;
  EvaluateTransitions();
  const float dt = deltaTime * speed;
  std::vector<AnimationEvent> fired;
  // Runs after the transition check, so a transition begun in this step also advances its incoming
  // state in this step.
  Advance(current_, dt, fired);
  if (inTransition_) {
    Advance(next_, dt, fired);
    transitionElapsed_ += dt;
    if (transitionElapsed_ >= transitionDuration_) {
      // The incoming playback keeps the time it gathered during the fade, so the state plays on
      // without restarting.
      current_ = next_;
      next_ = Playback{};
      inTransition_ = false;
    }
  }
  Dispatch(fired);
  if (ikPass) RunIK();
}

void Animator::Update() {
  Step(Time::deltaTime());
}

void Animator::Dispatch(const std::vector<AnimationEvent>& fired) {
  if (fired.empty()) return;
  // Gathered before any call, so the component list is not being walked while a receiver runs.
  std::vector<IAnimationEventReceiver*> receivers;
  for (const auto& c : gameObject().components())
    if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get()); r && !c->isDestroyed())
      receivers.push_back(r);
  for (const AnimationEvent& e : fired) {
    if (receivers.empty()) {
      // Each event name is reported once, or a looping clip would repeat the warning on every
      // pass.
      if (std::find(unreceived_.begin(), unreceived_.end(), e.functionName) == unreceived_.end()) {
        unreceived_.push_back(e.functionName);
        Log::Warning(DebugName() + ": animation event \"" + e.functionName + "\" has no receiver");
      }
      continue;
    }
    for (IAnimationEventReceiver* r : receivers) r->OnAnimationEvent(e);
  }
}

void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) {
  goals_[static_cast<int>(goal)].position = position;
}
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  // Clamped so that the blend in RunIK stays between pose and goal; 1.5 is stored as 1.
  goals_[static_cast<int>(goal)].weight = std::clamp(weight, 0.0f, 1.0f);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].weight;
}

// Restores both hands to their pose, lets the handlers set goals, then pulls the hands. Without
// the restore, each frame would start from the last pulled position and the hand would creep
// towards its goal. Goals and weights persist between passes until a handler changes them or
// Rebind clears them.
void Animator::RunIK() {
  Transform* hands[2] = {leftHand.get(), rightHand.get()};
  // The pose before last frame's pass comes back, unless something else has moved the hand
  // since: then that is the pose.
  for (int i = 0; i < 2; ++i) {
    Effector& e = effectors_[i];
    if (!hands[i]) {
      e.written = false;
      continue;
    }
    if (e.written && hands[i]->localPosition() == e.writtenLocal)
      hands[i]->SetLocalPosition(e.poseLocal);
    e.poseLocal = hands[i]->localPosition();
    e.written = false;
  }
  for (const auto& c : gameObject().components())
    if (auto* h = dynamic_cast<IAnimatorIKHandler*>(c.get());
        h && !c->isDestroyed() && c->enabled())
      h->OnAnimatorIK(0);
  for (int i = 0; i < 2; ++i) {
    const Goal& g = goals_[i];
    if (!hands[i] || g.weight <= 0.0f) continue;
    // Blends in world space: weight 0.25 moves the hand a quarter of the way to the goal.
    hands[i]->SetPosition(glm::mix(hands[i]->position(), g.position, g.weight));
    // Read back from the transform, not computed, so that the exact comparison in the next pass
    // can match.
    effectors_[i].writtenLocal = hands[i]->localPosition();
    effectors_[i].written = true;
  }
}

void Animator::Reflect(FieldVisitor& v) {
  Visit(v, "controller", controller_);
  Visit(v, "speed", speed);
  Visit(v, "ikPass", ikPass);
  Visit(v, "leftHand", leftHand);
  Visit(v, "rightHand", rightHand);
}

}  // namespace engine
