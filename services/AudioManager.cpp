/*
 * Plays sound cues and music on two pools of sources that Awake gathers below named children, and
 * keeps three on/off switches in the preference store. A play request passes the switch, then the
 * clip lookup in AudioResource, then IdleSource, which picks a source that is not playing or
 * clones one. Scenes can also address a music source by its object name to play, stop or fade it.
 * Game state changes reach the effects through the listener set up in OnRegistered.
 */
#include "services/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerStore.h"
#include "engine/tween/Tweens.h"
#include "frame/CustomTools.h"
#include "frame/ExtendTools.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "services/SoundManagerExtensions.h"

namespace {
constexpr size_t kPlayedKept = 64;
}

void AudioManager::Awake() {
  CollectPool(NameCode::ObjBgmAudioSource, bgmAudioSourceParent, bgmAudioSources);
  CollectPool(NameCode::ObjEffectAudioSource, effectAudioSourceParent, effectAudioSources);
  audioRes = GetComponent<AudioResource>();
  if (!audioRes)
    engine::Log::Error(DebugName() +
                       ": no AudioResource beside the audio service; no cue has a clip");
  // Has to come last: it draws on the music pool and on audioRes, both filled in above.
  PlayBgm(AudioClipType::DefaultBgm, 0.5f, true);
}

void AudioManager::CollectPool(const std::string& childName, engine::Ref<engine::Transform>& parent,
                               std::vector<engine::Ref<engine::AudioSource>>& pool) {
  engine::Transform* found =
      SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), childName);
  // The pool is left as it was, so if it holds no sources a later play request ends in
  // IdleSource's error.
  if (!found) {
    engine::Log::Error("找不到对应名字的子物体！");
    return;
  }
  parent = found;
  pool.clear();
  for (engine::AudioSource* source :
       found->gameObject().GetComponentsInChildren<engine::AudioSource>())
    pool.emplace_back(source);
}

// ---- Switches ----

int AudioManager::ReadSwitch(const std::string& key, int& backing) {
  engine::PrefStore& prefs = engine::PlayerStore::Current().prefs();
  // -1 is the marker for an absent key, so a stored -1 is also taken as absent and becomes 1
  // without the warning below.
  backing = prefs.GetInt(key, -1);
  if (backing == -1) {
    backing = 1;
    prefs.SetInt(key, backing);
  } else if (backing != 0 && backing != 1) {
    // A stray value would make the settings page's 1 - value flip go nowhere useful.
    engine::Log::Warning("the \"" + key + "\" switch read " + std::to_string(backing) +
                         "; it is set to 1");
    backing = 1;
    prefs.SetInt(key, backing);
  }
  return backing;
}

void AudioManager::WriteSwitch(const std::string& key, int value, int& backing) {
  backing = value != 0 ? 1 : 0;
  engine::PlayerStore::Current().prefs().SetInt(key, backing);
}

int AudioManager::soundSwitch() {
  return ReadSwitch(NameCode::PreSound, _soundSwitch);
}
void AudioManager::SetSoundSwitch(int value) {
  WriteSwitch(NameCode::PreSound, value, _soundSwitch);
}
int AudioManager::musicSwitch() {
  return ReadSwitch(NameCode::PreMusic, _musciSwitch);
}
void AudioManager::SetMusicSwitch(int value) {
  WriteSwitch(NameCode::PreMusic, value, _musciSwitch);
}

int AudioManager::vibratorSwitch() {
  const int value = ReadSwitch(NameCode::PreVibrator, _vibratorSwitch);
  // Reading the switch has this side effect on purpose of the sync: the vibration service takes
  // the stored value as soon as anyone asks for it.
  CustomTools::Vibrate().Property().Value(value == 1);
  return value;
}

void AudioManager::SetVibratorSwitch(int value) {
  _vibratorSwitch = value != 0 ? 1 : 0;
  CustomTools::Vibrate().Property().Value(_vibratorSwitch == 1);
  engine::PlayerStore::Current().prefs().SetInt(NameCode::PreVibrator, _vibratorSwitch);
}

// ---- Playing ----

void AudioManager::PlayAudioEffect(AudioClipType type, float volume, bool isLoop) {
  // Recorded before the switch and clip checks, so played() also lists requests that made no
  // sound. At the 65th entry the oldest is dropped, which keeps the list at 64.
  played_.push_back({type, volume, isLoop});
  if (played_.size() > kPlayedKept) played_.erase(played_.begin());

  if (soundSwitch() != 1) return;
  const engine::AudioClip clip = audioRes ? audioRes->GetAudioClip(type) : engine::AudioClip();
  if (!clip) return;
  engine::AudioSource* source = IdleSource(effectAudioSources, effectAudioSourceParent.get());
  if (!source) return;
  source->SetLoop(isLoop);
  source->PlayOneShot(clip, volume);
}

void AudioManager::PlayBgm(AudioClipType type, float volume, bool isLoop) {
  if (musicSwitch() != 1) return;
  const engine::AudioClip clip = audioRes ? audioRes->GetBgm(type) : engine::AudioClip();
  engine::AudioSource* source = IdleSource(bgmAudioSources, bgmAudioSourceParent.get());
  if (!source) return;
  source->SetLoop(isLoop);
  source->SetVolume(volume);
  source->SetClip(clip);
  source->Play();
}

engine::AudioSource* AudioManager::IdleSource(std::vector<engine::Ref<engine::AudioSource>>& pool,
                                              engine::Transform* parent) {
  // Destroyed sources go first, so that the loop and pool.front() below only meet live ones. If
  // that empties the pool there is nothing left to clone, and the caller gets null.
  std::erase_if(pool,
                [](const engine::Ref<engine::AudioSource>& s) { return !s || s->isDestroyed(); });
  if (pool.empty()) {
    engine::Log::Error("音效播放器集合数目为0");
    return nullptr;
  }
  for (const auto& source : pool)
    if (!source->isPlaying()) return source.get();

  // Reached only when every source is playing. With two sources both busy, a third is cloned from
  // the first and stays in the pool for later requests; nothing here shrinks the pool again except
  // the removal of destroyed sources.
  engine::GameObject& original = pool.front()->gameObject();
  engine::GameObject* clone = scene().Instantiate(original, parent);
  clone->SetName(original.name());
  ExtendTools::LocalTranReset(&clone->transform(), parent);
  engine::AudioSource* source = clone->GetComponent<engine::AudioSource>();
  pool.emplace_back(source);
  return source;
}

// ---- Music sources by name ----

engine::AudioSource* AudioManager::MusicSourceNamed(const std::string& name) {
  engine::AudioSource* found = nullptr;
  for (const auto& source : bgmAudioSources) {
    if (!source || source->gameObject().name() != name) continue;
    // A second match makes the name ambiguous, so the caller gets null and an error instead of
    // whichever source comes first.
    if (found) {
      engine::Log::Error(DebugName() + ": more than one music source is named \"" + name + "\"");
      return nullptr;
    }
    found = source.get();
  }
  return found;
}

void AudioManager::PlaySound(const std::string& name, bool overLap, bool isLoop) {
  engine::AudioSource* source = MusicSourceNamed(name);
  // Without overLap a source that is already playing is left alone, its loop flag included.
  if (!source || (source->isPlaying() && !overLap)) return;
  source->SetLoop(isLoop);
  // Sources played by name follow the sound switch, although they come from the music pool. The
  // loop flag above is set even when the switch is off.
  if (soundSwitch() == 1) SoundManagerExtensions::PlayBySwitch(*source, isLoop);
}

void AudioManager::StopSound(const std::string& name, bool /*overLap*/, bool /*isLoop*/) {
  if (engine::AudioSource* source = MusicSourceNamed(name)) source->Stop();
}

void AudioManager::ChangeVolume(const std::string& name, float end, float duration) {
  engine::AudioSource* found = MusicSourceNamed(name);
  if (!found) return;
  // The tween outlives this call, so its callbacks hold references and test them at each use;
  // either object may be gone before the fade ends.
  engine::Ref<engine::AudioSource> source(found);
  engine::Ref<AudioManager> self(this);
  engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                     [source](float v) {
                       if (source) source->SetVolume(v);
                     },
                     end, duration)
      .SetTarget(found)
      .OnStart([source, self] {
        // A silent source is started when the fade starts, and only if the sound switch is on at
        // that moment. The volume itself is tweened whatever the switch says.
        if (source && self && !source->isPlaying() && self->soundSwitch() == 1) source->Play();
      });
}

void AudioManager::Reflash() {
  // The switch value serves directly as the volume: 1 gives 1.0 and 0 gives 0.0, so a source that
  // is playing is silenced but not stopped.
  const float volume = static_cast<float>(soundSwitch());
  for (const auto& source : bgmAudioSources)
    if (source) source->SetVolume(volume);
}

void AudioManager::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](AudioManager& audio, const GameStateChangeEvent& e) {
    if (e.state == GameState::Fail) audio.PlayAudioEffect(AudioClipType::Failed, 1.0f, false);
    if (e.state == GameState::Completed) audio.PlayAudioEffect(AudioClipType::Victory, 1.0f, false);
  });
}
