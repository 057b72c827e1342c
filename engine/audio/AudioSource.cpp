/*
 * Turns a source's settings into calls on the current runtime's AudioVoices. The source holds only
 * voices: one for its own clip and a list for one-shots, each kept with its scale so that a later
 * volume or mute change can be worked out afresh. Finished one-shots are not tracked frame by
 * frame; they are pruned when isPlaying or PlayOneShot is called.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioVoices.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioVoices* voices = AudioVoices::Current();
  if (!voices) return;
  // Voices that have ended may still be listed here; AudioVoices ignores those whose channel has
  // gone to another play.
  voices->SetVolume(main_, Effective(1.0f));
  for (const OneShot& shot : oneShots_) voices->SetVolume(shot.voice, Effective(shot.volumeScale));
}

void AudioSource::DropFinishedOneShots() const {
  AudioVoices* voices = AudioVoices::Current();
  std::erase_if(oneShots_,
                [voices](const OneShot& s) { return !voices || !voices->IsPlaying(s.voice); });
}

bool AudioSource::isPlaying() const {
  AudioVoices* voices = AudioVoices::Current();
  if (!voices) return false;
  DropFinishedOneShots();
  return voices->IsPlaying(main_) || !oneShots_.empty();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("cannot play a disabled audio source: " + DebugName());
    return;
  }
  AudioVoices* voices = AudioVoices::Current();
  if (!voices) return;
  // Stopping first keeps a restart from layering the clip over itself; an empty voice is ignored.
  voices->Stop(main_);
  main_ = clip_ ? voices->Play(clip_, Effective(1.0f), loop_) : AudioVoice{};
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was given no clip: " + DebugName());
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("cannot play a disabled audio source: " + DebugName());
    return;
  }
  AudioVoices* voices = AudioVoices::Current();
  if (!voices) return;
  DropFinishedOneShots();
  // Only the lower end is bounded. At volume 0.5 a scale of 3 asks for 1.5, which AudioVoices
  // clamps to 1; the stored 3 still counts later, so volume 0.2 gives 0.6.
  volumeScale = std::max(volumeScale, 0.0f);
  if (AudioVoice voice = voices->Play(clip, Effective(volumeScale), false))
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  AudioVoices* voices = AudioVoices::Current();
  if (voices) {
    voices->Stop(main_);
    for (const OneShot& shot : oneShots_) voices->Stop(shot.voice);
  }
  // Forgotten even without a runtime, so no stale voice outlives the stop.
  main_ = {};
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
