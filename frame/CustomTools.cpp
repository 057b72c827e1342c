/*
 * Creates each device service on first request and returns that same instance until ResetForTests
 * drops it. Effects and music use separate SoundManager objects. InitSound goes through the same
 * accessors, so it may be the first call; references obtained before a reset must not be used
 * afterwards.
 */
#include "frame/CustomTools.h"

#include "frame/DevicePlayerPrefs.h"
#include "frame/DeviceVibrate.h"
#include "frame/SoundManager.h"

IPlayerPrefs& CustomTools::PlayerPrefs() {
  if (!_playerPrefs) _playerPrefs = std::make_unique<DevicePlayerPrefs>();
  return *_playerPrefs;
}

IVibrate& CustomTools::Vibrate() {
  if (!_vibrate) _vibrate = std::make_unique<DeviceVibrate>();
  return *_vibrate;
}

ISound& CustomTools::Sound_EFX() {
  if (!_efxSound) _efxSound = std::make_unique<SoundManager>();
  return *_efxSound;
}

ISound& CustomTools::Sound_BGM() {
  if (!_bgmSound) _bgmSound = std::make_unique<SoundManager>();
  return *_bgmSound;
}

void CustomTools::InitSound(std::shared_ptr<ISoundPlayer> sound, bool bgm) {
  (bgm ? Sound_BGM() : Sound_EFX()).Init(std::move(sound));
}

void CustomTools::ResetForTests() {
  _playerPrefs.reset();
  _vibrate.reset();
  _efxSound.reset();
  _bgmSound.reset();
}
