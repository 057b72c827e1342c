/*
 * Asks the current runtime's voices for the clip's length, which loads the clip first.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioVoices.h"

namespace engine {

float AudioClip::length() const {
  AudioVoices* voices = AudioVoices::Current();
  return voices ? voices->Length(*this) : 0.0f;
}

}  // namespace engine
