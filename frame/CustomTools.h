#pragma once
// The device services of the game, each made on first use: preferences, vibration and the two
// sound channels.
#include <memory>

#include "frame/IPlayerPrefs.h"
#include "frame/ISound.h"
#include "frame/ISoundPlayer.h"
#include "frame/IVibrate.h"

class CustomTools {
 public:
  static IPlayerPrefs& PlayerPrefs();
  static IVibrate& Vibrate();
  static ISound& Sound_EFX();
  static ISound& Sound_BGM();
  // Initialises the music channel when `bgm`, else the effects channel.
  static void InitSound(std::shared_ptr<ISoundPlayer> sound, bool bgm);

  // Drops every service, so the next access makes a fresh one.
  static void ResetForTests();

 private:
  inline static std::unique_ptr<IPlayerPrefs> _playerPrefs;
  inline static std::unique_ptr<IVibrate> _vibrate;
  inline static std::unique_ptr<ISound> _efxSound;
  inline static std::unique_ptr<ISound> _bgmSound;
};
