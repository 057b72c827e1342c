#pragma once
// A sound emitter on an object: its own clip (Play, optionally looped) plus any number of
// one-shots layered over it. Sound goes to the current platform's audio device; with no platform
// a source is silent. Disabling or destroying the source stops everything it plays.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClip& clip() const { return clip_; }
  // Takes effect at the next Play; what sounds now goes on.
  void SetClip(AudioClip clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to 0..1; applies at once to everything the source plays.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // True while the source's clip or any of its one-shots sounds.
  bool isPlaying() const;

  // Plays the source's clip from the start (restarting it if it sounds); one-shots go on.
  void Play();
  // Plays `clip` once at volume() * volumeScale, leaving the source's own clip and loop alone.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();

  void Reflect(FieldVisitor& v) override {
    Visit(v, "clip", clip_);
    Visit(v, "volume", volume_);
    Visit(v, "loop", loop_);
    Visit(v, "playOnAwake", playOnAwake_);
    Visit(v, "mute", mute_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioVoice voice;
    float volumeScale;
  };
  float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolume();
  void DropFinishedOneShots() const;

  AudioClip clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool mute_ = false;
  AudioVoice main_;
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
