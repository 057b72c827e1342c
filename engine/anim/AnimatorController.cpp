/*
 * Looks up a controller's parts by name and checks that the names linking them resolve. States,
 * clips and transitions refer to one another by string, so each lookup scans its vector in order
 * and the first match wins. Validate runs on those lookups and gathers every message instead of
 * stopping at the first.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer points into animationClips, so adding or removing clips can invalidate it.
AnimationClip* AnimatorController::FindClip(const std::string& name) {
  for (AnimationClip& c : animationClips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
  // The cast only reuses the scan above, which modifies nothing.
  return const_cast<AnimatorController*>(this)->FindClip(name);
}

// With states Idle and Run, an empty defaultState gives 0, "Run" gives 1 and "Jump" gives -1.
int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  return FindState(defaultState);
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> faults;
  if (!defaultState.empty() && FindState(defaultState) < 0)
    faults.push_back("defaultState \"" + defaultState + "\" is no state");
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    const std::string where = "states[" + std::to_string(i) + "] \"" + s.name + "\"";
    if (!s.clip.empty() && !FindClip(s.clip))
      faults.push_back(where + ": no clip \"" + s.clip + "\"");
    // Compares with earlier states only, so each pair is reported once: three states of one name
    // give three messages.
    for (size_t j = 0; j < i; ++j)
      if (states[j].name == s.name) faults.push_back(where + ": a second state of that name");
  }
  // Negated so that a NaN length is reported too; `c.length <= 0.0f` would let it through.
  for (const AnimationClip& c : animationClips)
    if (!(c.length > 0.0f)) faults.push_back("clip \"" + c.name + "\": length must be above 0");
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    const std::string where = "transitions[" + std::to_string(i) + "]";
    if (!t.from.empty() && FindState(t.from) < 0)
      faults.push_back(where + ": from \"" + t.from + "\" is no state");
    // Unlike `from`, an empty `to` has no special meaning and is looked up like any other name.
    if (FindState(t.to) < 0) faults.push_back(where + ": to \"" + t.to + "\" is no state");
    if (!t.hasExitTime && t.conditions.empty())
      faults.push_back(where + ": neither an exit time nor a condition");
    for (const AnimatorCondition& c : t.conditions) {
      const int p = FindParameter(c.parameter);
      if (p < 0) {
        faults.push_back(where + ": no parameter \"" + c.parameter + "\"");
      } else if (parameters[p].type == AnimatorParameterType::Trigger &&
                 c.mode != AnimatorConditionMode::If) {
        faults.push_back(where + ": trigger \"" + c.parameter + "\" can only be tested as If");
      }
    }
  }
  return faults;
}

void AnimatorController::Reflect(FieldVisitor& v) {
  Visit(v, "animationClips", animationClips);
  Visit(v, "parameters", parameters);
  Visit(v, "states", states);
  Visit(v, "transitions", transitions);
  Visit(v, "defaultState", defaultState);
}

}  // namespace engine
