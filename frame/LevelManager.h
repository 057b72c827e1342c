#pragma once
// Keeps the level counters moving and loads level templates, from the list set in the scene or
// from packed archives (PackedAssetLoader).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "frame/BaseFuncManager.h"
#include "frame/BaseLevelMessage.h"

class LevelManager : public BaseFuncManager {
 public:
  using Callback = std::function<void()>;

  // Load templates from the packed archives instead of levelList.
  bool useABPackageLoadLevel = false;
  // The number of templates; after the last one a template is picked at random. Set from
  // levelList on wake in list mode, taken from the scene in archive mode.
  int maxLevelCount = 0;
  // Template N is item N-1: template document paths.
  std::vector<std::string> levelList;
  // The parent of every level instance: "LevelParent", made at the scene root on wake so that
  // levels take neither the managers' placement nor their active state.
  engine::Ref<engine::Transform> levelParent;
  // The loaded instance, or nothing.
  engine::Ref<engine::GameObject> currentLevel;
  // Loads the current level on the first frame (no other flow starts a level yet).
  bool loadOnStart = false;
  // Builds the compact band descriptions of a template and rejects templates outside the
  // level contract before the first instance (its root's PrepareTemplate).
  bool checkTemplates = false;

  void Reflect(engine::FieldVisitor& v) override {
    engine::Visit(v, "useABPackageLoadLevel", useABPackageLoadLevel);
    engine::Visit(v, "maxLevelCount", maxLevelCount);
    engine::Visit(v, "levelList", levelList);
    engine::Visit(v, "loadOnStart", loadOnStart);
    engine::Visit(v, "checkTemplates", checkTemplates);
  }

  // The root component of the loaded instance (the puzzle's LevelMessage), or null.
  BaseLevelMessage* CurrentLevelMessage() const { return currentLevelMessage_.get(); }
  // The transform of the loaded instance, or null.
  engine::Transform* CurrentLevel() const;

  // Puts a copy of the template of the current template index below levelParent, sets it up and
  // reports the start. A stored index outside 1..maxLevelCount is first brought into range (and
  // saved). False, with the level on screen left as it is, when there are no templates or the
  // template cannot be loaded (logged with the path).
  bool LoadLevel(const Callback& beforeCallback = nullptr, const Callback& afterCallback = nullptr);
  bool CutLevel() { return LoadLevel(); }
  void AddLevelIndex();
  // Steps the template index and the total level back (not below 1) and loads.
  void PreviousLevel();
  // Loads the same template again (the loss was reported when it was decided).
  bool RestartLevel();
  // Deactivates and forgets the loaded instance.
  void DestoryLevel();

  // Template N in archive mode: the archive "_prefabs/level/levelN.prefab", asset "LevelN".
  static std::string LevelArchiveName(int n);
  static std::string LevelAssetName(int n);

 protected:
  void Awake() override;
  void Start() override;
  // Developer keys (--dev only): J next level, K previous level.
  void Update() override;

 private:
  int TemplateIndexInRange(int count);
  engine::GameObject* FindTemplate(int index);

  engine::Ref<BaseLevelMessage> currentLevelMessage_;
};
