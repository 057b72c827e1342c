#include "services/AudioManager.h"

void AudioManager::PlayAudioEffect(AudioClipType type, float volume, bool isLoop) {
  played_.push_back({type, volume, isLoop});
  if (played_.size() > 64) played_.erase(played_.begin());
}
