#pragma once
// One place of the bottle row: open with a bottle, or locked behind an overlay whose button
// opens it after a rewarded video.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Button;
}  // namespace engine
class LevelMessage;
class ReceiveLinkObj;

class ReceiveObjPos : public engine::Component {
 public:
  static constexpr float kReplacementOffset = 15.0f;

  int Index = 0;
  engine::Ref<engine::Canvas> lockCanvas;
  engine::Ref<engine::Button> unlockBtn;
  engine::Ref<LevelMessage> levelMessage;
  engine::Ref<ReceiveLinkObj> CurrentReceiveObj;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "Index", Index); }

  void Init(LevelMessage* levelMessgae, int index, bool initLock);
  ReceiveLinkObj* CreateReceiveObj(const glm::vec3& pos);
  // Opens the place; a place already open stays as it is.
  void UnLock();
  // A full bottle of this place has broken.
  void ChangeReceiveObj();
  void Move(const glm::vec3& endPos, float time);
  // The unlock button's click: a rewarded video, then UnLock. Only while playing.
  void OnUnlockClick();

  // Taken out of the row: the place keeps its object but shows nothing (its own looks, not a
  // bottle that may still be breaking on it). Init shows it again.
  void ShowNothing();
  // Whether the place's own looks are on.
  bool IsShown() const;

  bool IsOpen() const;
  // A video request is out and has not answered yet.
  bool VideoPending() const { return videoPending_; }
  // The place broke a bottle outside play and waits to be refilled when play resumes.
  bool RefillPending() const { return refillPending_; }

 protected:
  void Update() override;

 private:
  void Refill();
  void SetLooksEnabled(bool on);

  bool videoPending_ = false;
  bool refillPending_ = false;
};
