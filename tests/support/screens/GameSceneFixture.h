#pragma once
// A small game scene for tests: the play scene of tests/support/puzzle with the screens' panels
// on its canvas that the state machine and a level reach: the HUD (with its album button and
// title), the rescue, next-level, settings, confetti and album panels.
#include "tests/support/puzzle/PlaySceneFixture.h"

class LevelPanel;
class RestartPanel;
class NextLevelPanel;
class SettingPanel;
class WinPartPanel;
class CollectPanel;
class CollectBtn;
class LevelBarPanel;

class GameSceneFixture : public PlaySceneFixture {
 public:
  GameSceneFixture();

  LevelPanel* levelPanel = nullptr;
  LevelBarPanel* levelBar = nullptr;
  RestartPanel* restartPanel = nullptr;
  NextLevelPanel* nextLevelPanel = nullptr;
  SettingPanel* settingPanel = nullptr;
  WinPartPanel* winPartPanel = nullptr;
  CollectPanel* collectPanel = nullptr;
  CollectBtn* collectBtn = nullptr;
};
