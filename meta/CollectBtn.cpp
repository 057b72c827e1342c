/*
 * Drives the album progress button through a level. InitData wires the click and records the home
 * position once; Init then resets the button for each level, UpdateProgress fills it, and Hide
 * shrinks it away until the next Init. The parts are looked up by child name and each may be
 * missing, in which case its step is skipped. FlyStars is static, so the landing callback runs
 * even without a button.
 */
#include "meta/CollectBtn.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "services/CoinManager.h"
#include "frame/CustomTools.h"
#include "frame/ExtendTools.h"
#include "frame/FuncManager.h"
#include "frame/NameCode.h"
#include "frame/TransformTools.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "services/AudioManager.h"
#include "services/CoinTweenPanel.h"

// Only empty references are looked up, so parts already assigned are kept and repeated calls cost
// little.
void CollectBtn::FindParts() {
  if (!mainImg)
    if (engine::Transform* t = transform().Find("MainImg")) mainImg = t->gameObject().GetComponent<engine::Image>();
  if (!fillImg)
    if (engine::Transform* t = transform().Find(NameCode::ObjFillImg)) fillImg = t->gameObject().GetComponent<engine::Image>();
  if (!progressText)
    if (engine::Transform* t = transform().Find("ProgressText"))
      progressText = t->gameObject().GetComponent<engine::Text>();
}

void CollectBtn::InitData() {
  // A second pass would add another click listener, making one tap act twice, and could record a
  // moved position as the home one.
  if (dataInit_) return;
  dataInit_ = true;
  m_Btn.reset(GetComponent<engine::Button>());
  FindParts();
  // The main picture is the grey one under the colour that fills; its material is shared as is.
  if (mainImg && mainImg->material() && mainImg->material()->HasInt("_HsvSaturation"))
    mainImg->material()->SetInt("_HsvSaturation", 0);
  if (auto* rect = GetComponent<engine::RectTransform>()) initPos = rect->anchoredPosition();
  if (m_Btn) m_Btn->onClick.AddListener([this] { OnBtnClick(); });
}

void CollectBtn::Hide() { transform().SetLocalScale(glm::vec3(0.0f)); }

// Sound and album are each optional: without an audio manager or a registered album panel only
// that step is left out.
void CollectBtn::OnBtnClick() {
  CustomTools::Vibrate().Trigger(IVibrate::VibrateType::VibrateShort, -1);
  if (AudioManager* audio = FuncManager::FindManager<AudioManager>())
    audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
  ExtendTools::ClickBtnEffect(&transform(), -0.06f);
  if (CollectPanel* album = UIManager::FindPanel<CollectPanel>()) album->Show(true);
}

// Rounding down keeps 100% for a full button: 0.999 gives 99.9 and shows 99%.
std::string CollectBtn::ProgressText(float fill) {
  return NameCode::Text_Progress + std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "%";
}

void CollectBtn::Init(const std::string& itemSprite, int count) {
  sprite = itemSprite;
  levelCount = count;
  totalCount = static_cast<float>(count);
  fill_ = 0.0f;
  FindParts();
  if (mainImg) mainImg->sprite = itemSprite;
  if (fillImg) {
    fillImg->sprite = itemSprite;
    fillImg->fillAmount = 0.0f;
  }
  if (progressText) {
    progressText->text = ProgressText(0.0f);
    progressText->gameObject().SetActive(true);
  }
  // Undoes the zero scale left by Hide.
  transform().SetLocalScale(glm::vec3(1.0f));
  // Before InitData, initPos is still its default (0, 0), so moving there would displace the
  // button.
  if (dataInit_)
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(initPos);
}

void CollectBtn::UpdateProgress(float count) {
  if (totalCount <= 0.0f) {
    // A level without bottles has nothing to fill toward; a report here is a wiring fault.
    engine::Log::Warning("CollectBtn on " + gameObject().Path() + ": progress reported for a level without bottles");
    return;
  }
  // count is what remains, so the fill grows as it falls: with 8 bottles and 2 left, (8 - 2) / 8 =
  // 0.75, shown as 75%.
  fill_ = (totalCount - count) / totalCount;
  FindParts();
  if (fillImg) fillImg->fillAmount = fill_;
  if (progressText) progressText->text = ProgressText(fill_);
}

void CollectBtn::FlyStars(CollectBtn* button, const glm::vec3& from, std::function<void(CollectBtn*)> landed,
                          engine::Object* owner) {
  // The callback holds this reference instead of the raw pointer, since the button may be
  // destroyed while the stars are in flight.
  engine::Ref<CollectBtn> target(button);
  auto arrive = [target, landed = std::move(landed)] {
    if (landed) landed(target.get());
  };
  CoinManager* coins = CoinManager::Instance();
  CoinTweenPanel* stars = coins ? coins->StarTweenPanel() : nullptr;
  if (!stars || !button) {
    // Keeps the timing of a real flight, so whatever waits on landed proceeds as usual.
    engine::Tweens::DelayedCall(kStarFlightTime, std::move(arrive), false).SetTarget(owner);
    return;
  }
  stars->ShowCoins(TransformTools::WorldPosToUI(from), &button->transform(), 0, 1, kStarCount, std::move(arrive),
                   kStarFlightTime);
}
