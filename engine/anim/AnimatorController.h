#pragma once
// What an Animator plays: clips, parameters (bools and triggers), states that play a clip,
// and transitions between states that fire on conditions of the parameters or at an exit time.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class AnimatorParameterType { Bool = 0, Trigger = 1 };
// If: the bool is true or the trigger is set; IfNot: the bool is false.
enum class AnimatorConditionMode { If = 0, IfNot = 1 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;
  void Reflect(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "type", type);
    Visit(v, "defaultBool", defaultBool);
  }
};

struct AnimatorState {
  std::string name;
  std::string clip;  // a clip of the controller, or empty: the state lasts one second
  float speed = 1.0f;
  void Reflect(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "clip", clip);
    Visit(v, "speed", speed);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  void Reflect(FieldVisitor& v) {
    Visit(v, "parameter", parameter);
    Visit(v, "mode", mode);
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state already playing)
  std::string to;
  float duration = 0.25f;  // seconds of cross-fade
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  std::vector<AnimatorCondition> conditions;
  void Reflect(FieldVisitor& v) {
    Visit(v, "from", from);
    Visit(v, "to", to);
    Visit(v, "duration", duration);
    Visit(v, "hasExitTime", hasExitTime);
    Visit(v, "exitTime", exitTime);
    Visit(v, "conditions", conditions);
  }
};

class AnimatorController {
 public:
  std::vector<AnimationClip> animationClips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  // -1 when there is none of that name.
  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;
  AnimationClip* FindClip(const std::string& name);
  const AnimationClip* FindClip(const std::string& name) const;
  int DefaultStateIndex() const;
  // What is wrong with the references between its parts, one line each; empty when sound.
  std::vector<std::string> Validate() const;

  void Reflect(FieldVisitor& v);
};

}  // namespace engine
