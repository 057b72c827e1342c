#pragma once
// Plays the states of its controller: bools and triggers drive the transitions between them,
// a cross-fade hands one state over to the next, the clips' events reach the receivers on its
// object as their times pass, and an IK pass after each step lets handlers pull the hand
// effectors towards goals. It steps after the frame's other updates, before the late frame.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  float speed = 1.0f;
  // Whether the IK handlers on the object are called (and the goals applied).
  bool ikPass = true;
  Ref<Transform> leftHand;
  Ref<Transform> rightHand;

  AnimatorController* runtimeAnimatorController() { return &controller_; }
  void SetController(AnimatorController controller);

  // Unknown names log a warning and change nothing (a get answers false).
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // A trigger stays set until a transition that tests it fires.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;

  // Hands the playing state over to `stateName` over `duration` seconds, its time from 0.
  // An unknown state logs an error and changes nothing.
  void CrossFade(const std::string& stateName, float duration);
  // Jumps to the state at once.
  void Play(const std::string& stateName);
  bool HasState(const std::string& stateName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
  // The incoming state of a running transition (empty name when none).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0) const;
  bool IsInTransition(int layerIndex = 0) const;

  // Back to the default state with the parameters at their defaults and the controller read
  // anew (after its clips or states were changed).
  void Rebind();

  void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
  glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKPositionWeight(AvatarIKGoal goal) const;

  // One step of `deltaTime` seconds; Update calls it with the frame time.
  void Step(float deltaTime);

  int ExecutionOrder() const override { return 500; }
  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Playback {
    int state = -1;
    float time = 0.0f;  // seconds played
    bool fresh = true;  // events at the very start still due
  };
  struct Goal {
    glm::vec3 position{0.0f};
    float weight = 0.0f;
  };
  struct Effector {
    glm::vec3 poseLocal{0.0f};     // before the last IK pass moved it
    glm::vec3 writtenLocal{0.0f};  // what that pass wrote
    bool written = false;
  };

  float StateLength(int state) const;
  AnimatorStateInfo Info(const Playback& p) const;
  void Advance(Playback& p, float deltaTime, std::vector<AnimationEvent>& fired) const;
  bool ParameterHolds(const AnimatorCondition& c) const;
  void StartTransition(int to, float duration);
  void EvaluateTransitions();
  void Dispatch(const std::vector<AnimationEvent>& fired);
  void RunIK();
  int Parameter(const std::string& name, const char* op) const;

  AnimatorController controller_;
  std::vector<char> values_;  // one per parameter: bool value or trigger set
  Playback current_;
  Playback next_;
  bool inTransition_ = false;
  float transitionElapsed_ = 0.0f;
  float transitionDuration_ = 0.0f;
  Goal goals_[2];
  Effector effectors_[2];
  std::vector<std::string> unreceived_;  // event names already reported as reaching nobody
};

}  // namespace engine
