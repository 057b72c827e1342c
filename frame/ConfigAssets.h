#pragma once
// The one place that reads the game's configuration documents. Each loader reads its document
// through engine::ConfigFile and checks it against what the game needs; every fault is an
// engine::AssetError naming the file and the entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MaterialLibrary.h"
#include "frame/CollectData.h"
#include "frame/GlobalData.h"
#include "frame/LevelData.h"
#include "frame/MainPanelLevelData.h"
#include "frame/RewardMap.h"

namespace engine {
class GraphicsDevice;
}

class ConfigAssets {
 public:
  // The palette, its materials taken from `library`.
  static std::shared_ptr<GlobalData> LoadPalette(
      const std::string& path,
      const engine::MaterialLibrary& library = engine::MaterialLibrary::Global());
  static std::shared_ptr<MainPanelLevelData> LoadLevelPath(const std::string& path);
  // Defines every material of the table (config/materials.json) in the material library; textures
  // load through `device` when given.
  static void LoadMaterials(const std::string& path, engine::GraphicsDevice* device);
  static LevelData LoadLevelData(const std::string& path);
  // {"rewardMaps": [...]}: one icon per reward type, Money among them.
  static std::vector<RewardMap> LoadRewardMaps(const std::string& path);
  // {"collectPanelDatas": [...]}: the albums in tab order, each kind once, pictures numbered
  // 1..n in order, each with a sprite and a title.
  static std::vector<CollectData> LoadAlbums(const std::string& path);

  // A sprite is the asset path of an SVG or PNG image, relative to the assets root.
  static void CheckSprite(const std::string& file, const std::string& place,
                          const std::string& sprite);
};
