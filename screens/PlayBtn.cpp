/*
 * Finds the parts of the level button once in Init, then SetLevelIndex fills them for a given
 * level and sets the button's place among its siblings. Init has to come first: until then the
 * references are empty and SetLevelIndex skips the text and the marks.
 */
#include "screens/PlayBtn.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/SearchUtils.h"

namespace {

bool Has(const SingleLevelData& data, LevelDataLevelType type) {
  return std::find(data.LevelTypes.begin(), data.LevelTypes.end(), type) != data.LevelTypes.end();
}

}  // namespace

void PlayBtn::Init(std::function<void()> btnCallback) {
  m_Btn.reset(GetComponent<engine::Button>());
  questImg.reset(SearchUtils::LFirstOrDefault<engine::Image>(&transform(), "QuestImg", true));
  engine::Transform* box = SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), "TreasureBoxImg", true);
  treasureBoxImg.reset(box ? &box->gameObject() : nullptr);
  hardLevelText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "HardLevelText", true));
  levelText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "LevelText", true));
  // Init adds the listener without removing an earlier one, so it is meant to run once per button.
  if (m_Btn && btnCallback) m_Btn->onClick.AddListener(std::move(btnCallback));
}

void PlayBtn::SetLevelIndex(const SingleLevelData& data, int levelIndex, int childIndex) {
  levelData = data;
  if (levelText) levelText->text = "Level " + std::to_string(levelIndex);
  transform().SetSiblingIndex(childIndex);

  // All three flags start false and are applied below even when they stay false, so marks from a
  // previous level are switched off. Hard alone gives the quest image and the label, Reward alone
  // the treasure box, both kinds together all three.
  bool hardMark = false, rewardMark = false, hardLabel = false;
  // Unlike a bubble, Normal among the kinds does not hide the marks of the others.
  const bool hard = Has(data, LevelDataLevelType::Hard);
  const bool reward = Has(data, LevelDataLevelType::Reward);
  if (hard && !reward) {
    hardMark = hardLabel = true;
  } else if (reward && !hard) {
    rewardMark = true;
  } else if (hard && reward) {
    hardMark = rewardMark = hardLabel = true;
  }
  if (questImg) questImg->gameObject().SetActive(hardMark);
  if (treasureBoxImg) treasureBoxImg->SetActive(rewardMark);
  if (hardLevelText) hardLevelText->gameObject().SetActive(hardLabel);
}

void PlayBtn::OnPointerUp(engine::PointerEventData&) { callBack.Invoke(); }
