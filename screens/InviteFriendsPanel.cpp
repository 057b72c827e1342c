/*
 * Reads the stored invite count once at set-up and turns it into slider and text; nothing here
 * writes the count back.
 */
#include "screens/InviteFriendsPanel.h"

#include "engine/core/GameObject.h"
#include "frame/DataStorage.h"
#include "frame/SearchUtils.h"

void InviteFriendsPanel::Init() {
  MiniGamePopup::Init();
  inviteBtn.reset(Wire("InviteBtn", nullptr));
  refreshBtn.reset(Wire("RefreshBtn", nullptr));
  describeText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "DescribeText", true));
  m_Slider.reset(GetComponentInChildren<engine::Slider>(true));
  inviteCount = DataStorage::GetInt("InviteCount", 1, true);
  // 0 fills the slider; any other count empties it and leaves the text as it was.
  if (inviteCount == 0) {
    if (describeText) describeText->text = "奖励已发放";
    if (m_Slider) m_Slider->SetValue(1.0f);
  } else if (m_Slider) {
    m_Slider->SetValue(0.0f);
  }
}
