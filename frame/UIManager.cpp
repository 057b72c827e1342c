/*
 * Collects the panels below the canvas into a list and a map keyed by type name, then serves
 * lookups from the map. Awake fills both before Start runs Init, which hides the panels that ask
 * for it. The static calls go through the registered instance, while the position helpers use this
 * object's own canvas.
 */
#include "frame/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

void UIManager::Awake() {
  // Must come first: SaveToDict compares Instance() with this, so a second copy fills its own
  // tables but notifies no panel.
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
    if (Instance() == this) p->OnRegistered();
  }
}

// A type name already present keeps its first panel, with no error and no second OnRegistered.
// Panels added here enter the map but not UIList, so Init never hides them.
void UIManager::AddUIPanel(BaseUIManager* uiPanel) {
  UIManager* self = Instance();
  if (!self || !uiPanel) return;
  if (self->UIDic.emplace(uiPanel->TypeName(), uiPanel).second) uiPanel->OnRegistered();
}

// Throws where FindPanel would return null, so callers get a reference they need not check.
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
  // The end panels may stand active in the scene document; none of them is up at the start.
  for (BaseUIManager* p : UIList)
    if (p->HiddenAtStart()) p->Hide();
}

glm::vec2 UIManager::WorldToScreen(const glm::vec3& worldPos) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Error("no main camera to place a world position on the screen");
    return glm::vec2(0.0f);
  }
  return glm::vec2(camera->WorldToScreenPoint(worldPos));
}

glm::vec2 UIManager::ScreenToRectPos(const glm::vec2& screenPos) const {
  glm::vec2 local(0.0f);
  engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  if (!rect || !canvas_) return local;
  // Before the first frame is drawn the canvas may not yet fit the screen.
  canvas_->UpdateRootPlacement();
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPos, canvas_->eventCamera(), local);
  return local;
}
