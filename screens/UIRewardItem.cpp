/*
 * Fills one reward cell and pays out its coins. Init looks up the child parts by name, and a
 * SetReward call then writes the kind, the count and the picture. GetReward pays by the kind
 * stored at that time, with a count given by the caller, because the cell keeps the count only as
 * shortened text.
 */
#include "screens/UIRewardItem.h"

#include "engine/core/GameObject.h"
#include "frame/ExtendTools.h"
#include "frame/GlobalModelMgr.h"
#include "frame/SearchUtils.h"
#include "services/CoinManager.h"

void UIRewardItem::Init() {
  icon.reset(SearchUtils::LFirstOrDefault<engine::Image>(&transform(), "Icon", true));
  rewardCountText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "Text_Value", true));
  iconRectTransform.reset(icon ? icon->GetComponent<engine::RectTransform>() : nullptr);
}

void UIRewardItem::SetCount(const RewardData& rewardData) {
  rewardType = rewardData.rewardType;
  if (rewardCountText)
    rewardCountText->text = ExtendTools::ConvertToKMGString(static_cast<float>(rewardData.count), 2);
}

void UIRewardItem::SetReward(const RewardData& rewardData) {
  SetCount(rewardData);
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  // The lookup reports a reward without an icon; the cell then keeps its picture.
  const std::string sprite = models ? models->GetRewardSprite(rewardData.rewardType) : std::string();
  // Without a sprite name both the picture and the size stay as they are.
  if (sprite.empty() || !icon) return;
  icon->sprite = sprite;
  if (!iconRectTransform) return;
  // A hammer gets a fixed 160 by 160. Other kinds take the sprite's own size, unless a side is 0
  // or less, which would make the icon vanish.
  if (rewardData.rewardType == RewardType::Hammer) {
    iconRectTransform->SetSizeDelta({160.0f, 160.0f});
  } else if (glm::vec2 size = icon->spriteSize(); size.x > 0.0f && size.y > 0.0f) {
    iconRectTransform->SetSizeDelta(size);
  }
}

// Takes the picture from the map and leaves the icon's size alone.
void UIRewardItem::SetReward(const RewardData& rewardData, const RewardMap* rewardMap) {
  SetCount(rewardData);
  if (rewardMap && icon) icon->sprite = rewardMap->Icon;
}

void UIRewardItem::GetReward(int count, const std::function<void()>&) {
  // The kind is None until a SetReward call, so an unfilled cell pays nothing.
  if (rewardType != RewardType::Money) return;
  if (CoinManager* bank = CoinManager::Instance())
    bank->GetCoinUI(GetComponent<engine::RectTransform>(), count);
}
