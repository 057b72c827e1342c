/*
 * Loads levels from templates and moves the persisted level counters. LoadLevel picks the template
 * from the stored index, finds it in the template list or a packed archive, retires the old
 * instance, then creates, activates and initialises the new one and announces it. AddLevelIndex
 * only changes the counters, so a LoadLevel has to follow before the new level appears;
 * PreviousLevel does both. Templates are numbered from 1.
 */
#include "frame/LevelManager.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "engine/input/Input.h"
#include "frame/DataStorage.h"
#include "frame/ExtendTools.h"
#include "frame/GameEvents.h"
#include "frame/GlobalModel.h"
#include "frame/GlobalModelMgr.h"
#include "frame/ILevelHud.h"
#include "frame/LevelStartedEvent.h"
#include "frame/NameCode.h"
#include "frame/PackedAssetLoader.h"
#include "frame/UIManager.h"

namespace {

// Fetched anew by each method that needs it, because GlobalModelMgr drops its model when it is
// destroyed and a kept reference could outlive it.
IGlobalModel& Model() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene");
  return mgr->GlobalModel();
}

void ShowLevelNumber(int total) {
  if (ILevelHud* hud = UIManager::FindPanel<ILevelHud>())
    hud->ShowLevelNumber(total);
  else
    engine::Log::Debug("no HUD: level " + std::to_string(total) + " is not shown");
}

// Returns the template only if its root carries a BaseLevelMessage, which prepares it first. The
// AssetError thrown otherwise is caught in FindTemplate, so the fault shows before the running
// level is touched.
engine::GameObject& PreparedTemplate(const std::string& path) {
  engine::GameObject& root = engine::TemplateLibrary::Of().Get(path);
  auto* message = root.GetComponent<BaseLevelMessage>();
  if (!message) throw engine::AssetError(path, root.Path(), "the root has no LevelMessage");
  message->PrepareTemplate(path);
  return root;
}

}  // namespace

std::string LevelManager::LevelArchiveName(int n) {
  return NameCode::ABP_LevelPre + std::to_string(n) + NameCode::ABP_LevelSuf;
}

std::string LevelManager::LevelAssetName(int n) { return NameCode::ABR_Level + std::to_string(n); }

engine::Transform* LevelManager::CurrentLevel() const {
  engine::GameObject* level = currentLevel.get();
  return level ? &level->transform() : nullptr;
}

void LevelManager::Awake() {
  levelParent.reset(&scene().CreateObject("LevelParent")->transform());
  // In list mode the list's size replaces whatever count was set. In package mode there is no list
  // to measure, so maxLevelCount must already hold the number of templates.
  if (!useABPackageLoadLevel) maxLevelCount = static_cast<int>(levelList.size());
}

void LevelManager::Start() {
  if (loadOnStart) LoadLevel();
}

// Developer keys: J moves the counters on and loads the result, as two steps, while K goes through
// PreviousLevel, which loads by itself.
void LevelManager::Update() {
  if (!engine::Application::devMode()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::J)) {
    AddLevelIndex();
    LoadLevel();
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::K)) PreviousLevel();
}

// Needs a count of at least 1, which LoadLevel's first check ensures, because std::clamp requires
// its low bound not to exceed the high one. A stored 12 with 10 templates becomes 10 and is
// written back.
int LevelManager::TemplateIndexInRange(int count) {
  engine::Bindable<int>& index = Model().CurrentParentLevelNum();
  const int stored = index.Value();
  const int inRange = std::clamp(stored, 1, count);
  if (inRange != stored) {
    // A shortened template list would otherwise leave the player stuck on every start.
    engine::Log::Warning("stored template index " + std::to_string(stored) + " is outside 1.." +
                         std::to_string(count) + "; using " + std::to_string(inRange));
    index.SetValue(inRange);  // saved by the model
  }
  return inRange;
}

// Returns null after logging when the template cannot be had; LoadLevel then stops with the old
// level still active.
engine::GameObject* LevelManager::FindTemplate(int index) {
  if (useABPackageLoadLevel) {
    const std::string archive = LevelArchiveName(index);
    PackedAssetLoader* loader = PackedAssetLoader::Instance();
    if (!loader) {
      engine::Log::Error("level " + std::to_string(index) + ": no PackedAssetLoader in the scene to load " +
                         archive + "; the current level stays");
      return nullptr;
    }
    engine::GameObject* root = loader->LoadPackedAsset<engine::GameObject>(archive, LevelAssetName(index));
    if (!root)
      engine::Log::Error("level " + std::to_string(index) + ": no template " + LevelAssetName(index) + " in " +
                         loader->ArchiveFile(archive) + "; the current level stays");
    return root;
  }
  // A level author's template stands in for every level of a developer run.
  const std::string& authored = engine::Application::devLevelTemplate();
  // The index counts from 1 and the list from 0. LoadLevel has already limited the index to the
  // list's size, so index - 1 is a valid position.
  const std::string& path =
      engine::Application::devMode() && !authored.empty() ? authored : levelList[static_cast<size_t>(index - 1)];
  try {
    // With checkTemplates on, a root without a BaseLevelMessage is refused here. With it off, the
    // gap is noticed only after the instance has been made.
    return checkTemplates ? &PreparedTemplate(path) : &engine::TemplateLibrary::Of().Get(path);
  } catch (const engine::AssetError& e) {
    engine::Log::Error("level " + std::to_string(index) + ": cannot load template " + path + ": " + e.what() +
                       "; the current level stays");
    return nullptr;
  }
}

// Returns false, with the current level untouched, when there are no templates or the chosen one
// cannot be found. True means an instance was created and announced.
bool LevelManager::LoadLevel(const Callback& beforeCallback, const Callback& afterCallback) {
  if (maxLevelCount <= 0 || (!useABPackageLoadLevel && levelList.empty())) {
    engine::Log::Debug("LoadLevel: no level templates");
    return false;
  }
  IGlobalModel& model = Model();
  const int count = useABPackageLoadLevel ? maxLevelCount : std::min(maxLevelCount, static_cast<int>(levelList.size()));
  const int index = TemplateIndexInRange(count);
  // The template is found before the old level goes, so a missing one leaves the game playable.
  engine::GameObject* templ = FindTemplate(index);
  if (!templ) return false;

  if (engine::GameObject* previous = currentLevel.get()) {
    // After a step from template 4 to 5, last is 4 and index is 5, so the archive of 4 is
    // released. If the new index equals last, the archive is still needed.
    const int last = model.LastLevelNum().Value();
    // Replaying the same template keeps its archive: unloading it would destroy the template.
    if (useABPackageLoadLevel && last != index)
      if (PackedAssetLoader* loader = PackedAssetLoader::Instance())
        loader->PackedAssetUnLoad(LevelArchiveName(last), true);
    // Instances are never destroyed: what the level's set-up pooled below it stays with it.
    previous->SetActive(false);
    currentLevel.reset();
    currentLevelMessage_.reset();
  }
  if (beforeCallback) beforeCallback();

  engine::GameObject* level = scene().Instantiate(*templ, levelParent.get(), true);
  currentLevel.reset(level);
  currentLevelMessage_.reset(level->GetComponent<BaseLevelMessage>());
  if (afterCallback) afterCallback();

  // Read after both callbacks, so a total changed in them reaches the HUD and the event; the
  // template was chosen before they ran.
  const int total = model.TotalLevelNum().Value();
  ShowLevelNumber(total);
  level->SetActive(true);
  if (BaseLevelMessage* message = currentLevelMessage_.get())
    message->Init();
  else
    engine::Log::Error("level " + std::to_string(index) + ": the template's root " + templ->name() +
                       " has no LevelMessage; the level is not set up");
  engine::Log::Info(ExtendTools::AddColorTag("关卡加载成功！", "green"));
  // Sent last, when the level is active and its Init has returned, so listeners meet a finished
  // set-up. It is also sent when the root had no message to initialise.
  GameEvents::Send(LevelStartedEvent{total});
  return true;
}

void LevelManager::AddLevelIndex() {
  // The three counters agree or none moves: a kill between them would leave the template index
  // past the total for good.
  DataStorage::Transaction([this] {
    IGlobalModel& m = Model();
    const int current = m.CurrentParentLevelNum().Value();
    m.LastLevelNum().SetValue(current);
    // From template 3 of 10 at total 3 the counters become last 3, index 4, total 4. At template
    // 10 the index is drawn at random instead, while the total keeps growing.
    if (current < maxLevelCount)
      m.CurrentParentLevelNum().SetValue(current + 1);
    else
      m.CurrentParentLevelNum().SetValue(engine::Random::Range(1, maxLevelCount + 1));
    // Capped at the upper limit GlobalModel accepts when it reads the counters back, so the saved
    // total stays in range.
    m.TotalLevelNum().SetValue(std::min(m.TotalLevelNum().Value() + 1, GlobalModel::kMaxLevelNum));
  });
}

void LevelManager::PreviousLevel() {
  DataStorage::Transaction([this] {
    IGlobalModel& m = Model();
    const int current = m.CurrentParentLevelNum().Value();
    m.LastLevelNum().SetValue(current);
    // Both numbers step down by one and stop at 1: template 7 at total 25 becomes 6 and 24. An
    // index that did not exceed the total still does not afterwards.
    m.CurrentParentLevelNum().SetValue(current >= 2 ? current - 1 : 1);
    const int total = m.TotalLevelNum().Value();
    m.TotalLevelNum().SetValue(total >= 2 ? total - 1 : 1);
  });
  LoadLevel();
}

// Loads again without moving a counter, so the stored index selects the template; in list mode
// that is the same one as long as the index is unchanged.
bool LevelManager::RestartLevel() {
  return LoadLevel();
}

// Hides the instance and forgets it without destroying it or unloading its archive. With no
// current level it does nothing.
void LevelManager::DestoryLevel() {
  if (engine::GameObject* level = currentLevel.get()) level->SetActive(false);
  currentLevel.reset();
  currentLevelMessage_.reset();
}
