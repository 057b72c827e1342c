/*
 * Fills one level bubble from a level's data. InitData looks the child images and the number text
 * up by name, and SetData then writes to those that were found, so InitData has to run first for
 * anything to show. The colours SetData chooses between are the fields that Reflect exposes by
 * name.
 */
#include "screens/LevelIcon.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/SearchUtils.h"

namespace {

bool Has(const SingleLevelData& data, LevelDataLevelType type) {
  return std::find(data.LevelTypes.begin(), data.LevelTypes.end(), type) != data.LevelTypes.end();
}

}  // namespace

void LevelIcon::InitData() {
  mainImg.reset(GetComponent<engine::Image>());
  innerImg.reset(SearchUtils::LFirstOrDefault<engine::Image>(&transform(), "Inner", true));
  levelText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "Text_Num", true));
  questImg.reset(SearchUtils::LFirstOrDefault<engine::Image>(&transform(), "QuestImg", true));
  engine::Transform* box = SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), "TreasureBoxImg", true);
  treasureBoxImg.reset(box ? &box->gameObject() : nullptr);
}

void LevelIcon::SetData(const SingleLevelData& data, int levelNum, bool enable) {
  levelData = data;
  if (levelText) levelText->text = std::to_string(levelNum);
  if (mainImg) mainImg->color = enable ? enableMainColor : unEnableMainColor;
  if (innerImg) innerImg->color = enable ? enableInnerColor : unEnableInnerColor;

  // A passed level, a plain one and one that lists Normal among others show no mark.
  const bool marked = !enable && !data.LevelTypes.empty() && !Has(data, LevelDataLevelType::Normal);
  // Both marks can show together: a coming level that lists Hard and Reward gets the two, while
  // one that lists Hard and Normal gets none. Each mark is set on every call, so an icon given new
  // data also loses the marks of the old.
  const bool hard = marked && Has(data, LevelDataLevelType::Hard);
  const bool reward = marked && Has(data, LevelDataLevelType::Reward);
  if (questImg) questImg->gameObject().SetActive(hard);
  if (treasureBoxImg) treasureBoxImg->SetActive(reward);
}

void LevelIcon::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "enableMainColor", enableMainColor);
  engine::Visit(v, "enableInnerColor", enableInnerColor);
  engine::Visit(v, "unEnableMainColor", unEnableMainColor);
  engine::Visit(v, "unEnableInnerColor", unEnableInnerColor);
}
