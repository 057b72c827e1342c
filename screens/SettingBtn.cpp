/*
 * Wires the button on its own object in Awake; without one there is no click to handle, but Start
 * still sets the settings page up.
 */
#include "screens/SettingBtn.h"

#include "engine/core/GameObject.h"
#include "frame/UIManager.h"
#include "screens/SettingPanel.h"
#include "services/ClickFeedback.h"

void SettingBtn::Awake() {
  BaseUIManager::Awake();
  m_Btn.reset(GetComponent<engine::Button>());
  if (m_Btn)
    m_Btn->onClick.AddListener([] {
      ClickFeedback::Light();
      UIManager::GetPanel<SettingPanel>().Show();
    });
}

void SettingBtn::Start() { UIManager::GetPanel<SettingPanel>().Init(); }
