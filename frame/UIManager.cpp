#include "frame/UIManager.h"

#include "engine/core/GameObject.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"

void UIManager::Awake() {
  SingletonManager<UIManager>::Awake();
  canvas_ = GetComponent<engine::Canvas>();
  GetUI();
  SaveToDict();
}

void UIManager::GetUI() { UIList = gameObject().GetComponentsInChildren<BaseUIManager>(true); }

void UIManager::SaveToDict() {
  for (BaseUIManager* p : UIList) {
    std::string key = p->TypeName();
    if (UIDic.count(key))
      throw engine::SetupError("panel " + key + " registered twice (second on " + p->gameObject().Path() +
                               ")");
    UIDic.emplace(std::move(key), p);
  }
}

void UIManager::AddUIPanel(BaseUIManager* uiPanel) {
  UIManager* self = Instance();
  if (!self || !uiPanel) return;
  self->UIDic.emplace(uiPanel->TypeName(), uiPanel);
}

BaseUIManager& UIManager::Lookup(const std::string& key) {
  UIManager* self = Instance();
  if (!self) throw engine::SetupError("no UIManager in the scene (looking up panel " + key + ")");
  auto it = self->UIDic.find(key);
  if (it == self->UIDic.end()) throw engine::SetupError("no panel registered for " + key);
  return *it->second;
}

void UIManager::ShowSetBtn() {
  if (settingBtn) settingBtn->SetActive(true);
}

void UIManager::HideSetBtn() {
  if (settingBtn) settingBtn->SetActive(false);
}

void UIManager::Init() {
  ShowSetBtn();
  HidePanel<RestartPanel>();
  HidePanel<NextLevelPanel>();
}
