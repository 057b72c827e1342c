#pragma once
// The level path: one entry per level number, in order.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "frame/SingleLevelData.h"

class MainPanelLevelData {
 public:
  std::vector<SingleLevelData> levelDatas;

  const std::vector<SingleLevelData>& LevelDatas() const { return levelDatas; }

  // Numbers the entries in list order from 1: the editing hook of the list.
  void OnLevelDatasValueChange();

  void Reflect(engine::FieldVisitor& v) { engine::Visit(v, "levelDatas", levelDatas); }

  // The path window takes consecutive entries after the one it finds, so entries must be
  // numbered 1..n in list order. Each entry says what kind of level it is (Normal alone, or Hard
  // and/or Reward) and its rewards give something; a Reward level names at least one.
  // AssetError naming `file` and the entry otherwise.
  void Validate(const std::string& file) const;
};
