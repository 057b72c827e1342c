#pragma once

// The tabs of the home screen's bottom bar.
enum class MenuPanelBtnType {
  Shop = 0,
  Home = 1,
  LeaderBoard = 2,
  DailyChallenge = 3,
};
