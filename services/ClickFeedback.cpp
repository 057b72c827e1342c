/*
 * Builds button feedback in layers: Full adds the press effect to Light, and both Light and Pulse
 * end in ClickSound, so a change to the sound call reaches all of them.
 */
#include "services/ClickFeedback.h"

#include "frame/CustomTools.h"
#include "frame/ExtendTools.h"
#include "frame/FuncManager.h"
#include "services/AudioClipType.h"
#include "services/AudioManager.h"
#include "services/VibratorManager.h"

void ClickFeedback::ClickSound() {
  FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
}

void ClickFeedback::Light() {
  CustomTools::Vibrate().Trigger(IVibrate::VibrateType::VibrateShort, -1);
  ClickSound();
}

void ClickFeedback::Full(engine::Transform* button) {
  Light();
  ExtendTools::ClickBtnEffect(button);
}

void ClickFeedback::Pulse(int level) {
  VibratorManager::Trigger(level);
  ClickSound();
}
