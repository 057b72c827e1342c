#pragma once
#include "frame/BaseUIManager.h"

// The settings page (sound, music, vibration; the hidden developer panel).
class SettingPanel : public BaseUIManager {};
