#include "puzzle/ReceiveObjPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/CustomTools.h"
#include "frame/ExtendTools.h"
#include "frame/GameManager.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "services/SDKManager.h"

bool ReceiveObjPos::IsOpen() const {
  ReceiveLinkObjMgr* row = levelMessage ? levelMessage->ReceiveLinkObjMgr() : nullptr;
  return row && row->IsOpen(this);
}

void ReceiveObjPos::Init(LevelMessage* levelMessgae, int index, bool initLock) {
  // A pooled place may come back from an earlier level: nothing of that one stays.
  CurrentReceiveObj.reset();
  SetLooksEnabled(true);
  lockCanvas.reset(GetComponentInChildren<engine::Canvas>(true));
  // The overlay may be off (a place that served before): its button is found all the same.
  unlockBtn.reset(lockCanvas ? lockCanvas->GetComponentInChildren<engine::Button>(true) : nullptr);
  if (unlockBtn) {
    // A pooled place may have served before: one listener only.
    unlockBtn->onClick.RemoveAllListeners();
    unlockBtn->onClick.AddListener([this] { OnUnlockClick(); });
    unlockBtn->SetInteractable(SDKManager::Instance().IsRewardedAdReady());
  }
  levelMessage.reset(levelMessgae);
  Index = index;
  videoPending_ = false;
  refillPending_ = false;
  if (initLock) {
    if (lockCanvas) lockCanvas->gameObject().SetActive(true);
    return;
  }
  if (lockCanvas) lockCanvas->gameObject().SetActive(false);
  std::optional<ColorType> colour = levelMessgae->ReceiveLinkObjMgr()->GetColorType();
  if (!colour) {
    engine::Log::Error("初始化接收位置获得颜色为空！");
    return;
  }
  CurrentReceiveObj.reset(CreateReceiveObj(glm::vec3(0.0f)));
  CurrentReceiveObj->Init(*colour);
  CurrentReceiveObj->SetCanReceive(true);
}

void ReceiveObjPos::ShowNothing() {
  if (lockCanvas) lockCanvas->gameObject().SetActive(false);
  SetLooksEnabled(false);
}

bool ReceiveObjPos::IsShown() const {
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
    if (!r->gameObject().GetComponentInParent<ReceiveLinkObj>() && r->enabled()) return true;
  return false;
}

void ReceiveObjPos::SetLooksEnabled(bool on) {
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
    if (!r->gameObject().GetComponentInParent<ReceiveLinkObj>()) r->SetEnabled(on);
}

ReceiveLinkObj* ReceiveObjPos::CreateReceiveObj(const glm::vec3& pos) {
  engine::GameObject* go = LPoolManager::Release(NameCode::PoolReceiveLinkObj);
  ExtendTools::LocalTranReset(&go->transform(), &transform());
  go->transform().SetLocalPosition(pos);
  auto* bottle = go->GetComponent<ReceiveLinkObj>();
  if (!bottle) throw std::runtime_error(go->Path() + ": the bottle template has no ReceiveLinkObj");
  bottle->fullCallback.push_back([this] { ChangeReceiveObj(); });
  return bottle;
}

void ReceiveObjPos::OnUnlockClick() {
  // Taps outside play do nothing; the rescue opens a place through UnLock directly.
  if (GameManager::gameState != GameState::Playing || videoPending_ || IsOpen()) return;
  CustomTools::Vibrate().Trigger(IVibrate::VibrateType::VibrateShort, -1);
  videoPending_ = true;
  if (unlockBtn) unlockBtn->SetInteractable(false);
  engine::Ref<ReceiveObjPos> self(this);
  SDKManager::Instance().ShowRewardVideo(
      [self](bool granted) {
        ReceiveObjPos* place = self.get();
        if (!place) return;
        place->videoPending_ = false;
        if (place->unlockBtn) place->unlockBtn->SetInteractable(true);
        // A reward that comes once play has stopped (a loss decided during the video, a level
        // put away) opens nothing: the rescue may be offering this very place for its price.
        const bool stillPlaying =
            GameManager::gameState == GameState::Playing && place->gameObject().activeInHierarchy();
        if (granted && stillPlaying) place->UnLock();
      },
      NameCode::pmBoxUnlock);
}

void ReceiveObjPos::UnLock() {
  ReceiveLinkObjMgr* row = levelMessage->ReceiveLinkObjMgr();
  if (row->IsOpen(this)) return;
  row->AddReceiveObjPos(this);
  if (lockCanvas) lockCanvas->gameObject().SetActive(false);
  std::optional<ColorType> colour = row->GetColorTypeToSlot();
  if (!colour) {
    row->SortReceoveObjPos(this);
    return;
  }
  ReceiveLinkObj* bottle = CreateReceiveObj(glm::vec3(0.0f));
  CurrentReceiveObj.reset(bottle);
  bottle->Init(*colour);
  bottle->CheckBufferHasSameDataRing();
  bottle->Check();
}

void ReceiveObjPos::ChangeReceiveObj() {
  // Outside play the place still lets go of its broken bottle, so a dead full bottle can never
  // hold back the loss test; the refill waits until play resumes.
  CurrentReceiveObj.reset();
  // A level put away while its bottle broke takes no replacement from its queue (a safety net:
  // the bottle's own disable drops this call already).
  if (!gameObject().activeInHierarchy()) return;
  if (GameManager::gameState != GameState::Playing) {
    refillPending_ = true;
    return;
  }
  Refill();
}

void ReceiveObjPos::Refill() {
  refillPending_ = false;
  ReceiveLinkObjMgr* row = levelMessage->ReceiveLinkObjMgr();
  std::optional<ColorType> colour = row->GetColorType();
  if (!colour) {
    row->SortReceoveObjPos(this);
    return;
  }
  ReceiveLinkObj* bottle =
      CreateReceiveObj(glm::vec3(row->startPos.x - kReplacementOffset, 0.0f, 0.0f));
  bottle->Init(*colour);
  bottle->CheckBufferHasSameDataRing();
  CurrentReceiveObj.reset(bottle);
  bottle->MoveToReceivePos();
}

void ReceiveObjPos::Update() {
  if (!refillPending_) return;
  if (GameManager::gameState == GameState::Completed) refillPending_ = false;
  else if (GameManager::gameState == GameState::Playing) Refill();
}

void ReceiveObjPos::Move(const glm::vec3& endPos, float time) {
  engine::Tweens::Kill(&transform());
  engine::DOLocalMove(transform(), endPos, time).SetEase(engine::Ease::Linear);
}
