#pragma once
// Puts events on the clips of an animator's controller at run time, once per clip and message.
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "services/AniEventMessage.h"

class AnimatorController {
 public:
  AnimatorController() = delete;

  // The one event object filled in for each clip, and the message each clip was given. A clip
  // holds one message: a different one replaces it (and its event is added too).
  inline static engine::AnimationEvent m_aniEvent;
  inline static std::map<const engine::AnimationClip*, AniEventMessage> aniEvent_Dic;

  static void AddAnimatorEvent(engine::Animator* animator, const std::string& clipName,
                               const AniEventMessage& message);
  // False when the clip already holds this very message.
  static bool AddAnimationEventToDic(const engine::AnimationClip* clip,
                                     const AniEventMessage& message);
  static engine::AnimationClip* GetAnimationClip(engine::Animator* animator,
                                                 const std::string& clipName);
  // Clearing a clip also forgets its message, so that the event can be put back later.
  static void ClearClipEvent(engine::AnimationClip* clip);
  static void ClearAllClipEvent(engine::Animator* animator, engine::AnimationClip* clip);
};
