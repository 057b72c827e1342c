#pragma once
// The main UI canvas: the registry of panels by full type name, the settings button and the
// canvas itself.
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/SetupError.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "frame/BaseUIManager.h"
#include "frame/SingletonManager.h"

class UIManager : public SingletonManager<UIManager> {
 public:
  std::vector<BaseUIManager*> UIList;
  std::unordered_map<std::string, BaseUIManager*> UIDic;
  engine::Ref<engine::GameObject> settingBtn;

  int ExecutionOrder() const override { return -900; }
  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "settingBtn", settingBtn); }

  engine::Canvas* Canvas() const { return canvas_; }

  template <class T>
  static T& GetPanel() {
    return static_cast<T&>(Lookup(engine::TypeNameOf<T>()));
  }
  template <class T>
  static bool HasPanel() {
    return FindPanel<T>() != nullptr;
  }
  // Always the base Show / Hide, never a panel's own overload with extra arguments.
  template <class T>
  static void ShowPanel() {
    Lookup(engine::TypeNameOf<T>()).Show();
  }
  template <class T>
  static void HidePanel() {
    Lookup(engine::TypeNameOf<T>()).Hide();
  }
  // The panel if registered, or null (also with no UIManager): the one lookup for callers that
  // go on without it. A panel type is found by its exact type, as GetPanel finds it; an
  // interface declared on a lower floor finds the first registered panel implementing it, which
  // is how a floor reaches a panel it cannot name.
  template <class T>
  static T* FindPanel() {
    UIManager* self = Instance();
    if (!self) return nullptr;
    if constexpr (std::is_base_of_v<BaseUIManager, T>) {
      auto it = self->UIDic.find(engine::TypeNameOf<T>());
      return it == self->UIDic.end() ? nullptr : static_cast<T*>(it->second);
    } else {
      for (BaseUIManager* p : self->UIList)
        if (T* found = dynamic_cast<T*>(p)) return found;
      for (const auto& [key, p] : self->UIDic)
        if (T* found = dynamic_cast<T*>(p)) return found;
      return nullptr;
    }
  }
  static void AddUIPanel(BaseUIManager* uiPanel);

  void GetUI();
  void SaveToDict();
  void ShowSetBtn();
  void HideSetBtn();

  // Screen point (pixels, origin bottom-left) of a world position through the main camera.
  glm::vec2 WorldToScreen(const glm::vec3& worldPos) const;
  // The canvas rectangle's local point under a screen point, through the canvas's camera.
  glm::vec2 ScreenToRectPos(const glm::vec2& screenPos) const;
  glm::vec2 WorldToRect(const glm::vec3& worldPos) const { return ScreenToRectPos(WorldToScreen(worldPos)); }

 protected:
  void Awake() override;
  void Start() override { Init(); }
  void Init();

 private:
  static BaseUIManager& Lookup(const std::string& key);
  engine::Canvas* canvas_ = nullptr;
};
