#pragma once
// One bubble of the level path: its number, bright for a passed level, grey for a coming one,
// and on a coming level the marks of a hard or a reward level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SingleLevelData.h"

class LevelIcon : public engine::Component {
 public:
  SingleLevelData levelData;
  engine::Ref<engine::Image> mainImg;
  engine::Ref<engine::Image> innerImg;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> questImg;
  engine::Ref<engine::GameObject> treasureBoxImg;
  glm::vec4 enableMainColor{0.07f, 0.68f, 0.98f, 1.0f};
  glm::vec4 enableInnerColor{0.235f, 1.0f, 1.0f, 1.0f};
  glm::vec4 unEnableMainColor{0.28f, 0.29f, 0.396f, 1.0f};
  glm::vec4 unEnableInnerColor{0.63f, 0.64f, 0.78f, 1.0f};

  // Finds "Inner", "Text_Num", "QuestImg" and "TreasureBoxImg".
  void InitData();
  // `enable`: a passed level.
  void SetData(const SingleLevelData& data, int levelNum, bool enable);

  void Reflect(engine::FieldVisitor& v) override;
};
