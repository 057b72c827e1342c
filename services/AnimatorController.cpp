/*
 * Adds timed function calls to the clips of an animator's controller and remembers, by clip
 * pointer, the last message added, so that an immediate repeat is skipped. Clearing a clip drops
 * its events and its remembered message together.
 */
#include "services/AnimatorController.h"

#include "engine/core/Log.h"

engine::AnimationClip* AnimatorController::GetAnimationClip(engine::Animator* animator,
                                                            const std::string& clipName) {
  if (!animator) return nullptr;
  return animator->runtimeAnimatorController()->FindClip(clipName);
}

void AnimatorController::AddAnimatorEvent(engine::Animator* animator, const std::string& clipName,
                                          const AniEventMessage& message) {
  engine::AnimationClip* clip = GetAnimationClip(animator, clipName);
  if (!clip) {
    engine::Log::Error("The clip is null!!!");
    return;
  }
  // Runs before anything is recorded, so a refused message can be sent again. On a 1.0 s clip a
  // time of 1.0 passes and 1.2 is refused.
  if (clip->length < message.interTime) {
    engine::Log::Warning(clip->name + "---------Time:  " + std::to_string(clip->length));
    engine::Log::Error("传入的时间比AnimationClip的动画时间长");
    return;
  }
  // Only the latest message is compared: A, then B, then A again on one clip adds three events,
  // because B has overwritten A in the map.
  if (!AddAnimationEventToDic(clip, message)) return;
  m_aniEvent.functionName = message.funcName;
  m_aniEvent.time = message.interTime;
  clip->AddEvent(m_aniEvent);
  animator->Rebind();
}

bool AnimatorController::AddAnimationEventToDic(const engine::AnimationClip* clip,
                                                const AniEventMessage& message) {
  auto it = aniEvent_Dic.find(clip);
  if (it != aniEvent_Dic.end() && it->second.interTime == message.interTime &&
      it->second.funcName == message.funcName)
    return false;
  aniEvent_Dic[clip] = message;
  return true;
}

void AnimatorController::ClearClipEvent(engine::AnimationClip* clip) {
  if (!clip) return;
  clip->SetEvents({});
  aniEvent_Dic.erase(clip);
}

void AnimatorController::ClearAllClipEvent(engine::Animator* animator, engine::AnimationClip*) {
  if (!animator) return;
  for (engine::AnimationClip& c : animator->runtimeAnimatorController()->animationClips)
    ClearClipEvent(&c);
  engine::Log::Info("Clear All Clip Event!");
}
