#pragma once
// The sound service: sound cues on a pool of effect sources, the background music on a pool of
// music sources, and the player's three switches (sound, music, vibration) kept in the
// preference store.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/BaseFuncManager.h"
#include "services/AudioClipType.h"
#include "services/AudioResource.h"

class AudioManager : public BaseFuncManager {
 public:
  // The switches, 1 on and 0 off. Every read goes to the store: an absent key reads as 1 and 1
  // is written; any other value but 0 reads as 1 and 1 is written back, so flipping a switch as
  // 1 - value always lands on 0 or 1. Writes store the value (non-zero as 1) and touch nothing
  // else: a change of the music switch shows at the next start of the game.
  int soundSwitch();
  void SetSoundSwitch(int value);
  int musicSwitch();
  void SetMusicSwitch(int value);
  // Also keeps the vibration service's switch in step (on when 1).
  int vibratorSwitch();
  void SetVibratorSwitch(int value);

  // The only entry for sound effects: a one-shot of the cue's clip on an idle effect source,
  // when the sound switch is on and the cue has a clip.
  void PlayAudioEffect(AudioClipType type, float volume, bool isLoop);
  // Starts a music clip on an idle music source when the music switch is on.
  void PlayBgm(AudioClipType type, float volume, bool isLoop);

  // Music sources by object name, for scenes to bind; a name no source has does nothing.
  void PlaySound(const std::string& name, bool overLap, bool isLoop);
  void StopSound(const std::string& name, bool overLap, bool isLoop);
  void ChangeVolume(const std::string& name, float end, float duration);
  // Every music source at the sound switch's value as volume.
  void Reflash();

  engine::Ref<engine::Transform> bgmAudioSourceParent;
  engine::Ref<engine::Transform> effectAudioSourceParent;
  std::vector<engine::Ref<engine::AudioSource>> bgmAudioSources;
  std::vector<engine::Ref<engine::AudioSource>> effectAudioSources;
  engine::Ref<AudioResource> audioRes;

  struct Played {
    AudioClipType type;
    float volume;
    bool isLoop;
  };
  // Every effect asked for, switch on or off, most recent last (read by tests and the developer
  // overlay; the oldest drop out after 64).
  const std::vector<Played>& played() const { return played_; }

  // A loss plays the failed cue and a win the victory cue (GameStateChangeEvent).
  void OnRegistered() override;

 protected:
  void Awake() override;

 private:
  // The pool below the child named `childName`: its parent and its sources in hierarchy order.
  void CollectPool(const std::string& childName, engine::Ref<engine::Transform>& parent,
                   std::vector<engine::Ref<engine::AudioSource>>& pool);
  // The first idle source of the pool, growing it by a clone of its first source when all are
  // busy; null (and an error) for an empty pool.
  engine::AudioSource* IdleSource(std::vector<engine::Ref<engine::AudioSource>>& pool,
                                  engine::Transform* parent);
  engine::AudioSource* MusicSourceNamed(const std::string& name);
  int ReadSwitch(const std::string& key, int& backing);
  void WriteSwitch(const std::string& key, int value, int& backing);

  int _soundSwitch = -1;
  int _vibratorSwitch = -1;
  int _musciSwitch = -1;
  std::vector<Played> played_;
};
