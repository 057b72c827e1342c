#pragma once
// The mini-game menu's invite popup: the invite and refresh buttons give only their feedback;
// the slider and text show whether the invite reward ("InviteCount" at 0) was paid out.
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/MiniGamePopup.h"

class InviteFriendsPanel : public MiniGamePopup {
 public:
  engine::Ref<engine::Button> inviteBtn;
  engine::Ref<engine::Button> refreshBtn;
  engine::Ref<engine::Text> describeText;
  engine::Ref<engine::Slider> m_Slider;
  int inviteCount = 1;

  void Init() override;
};
