#pragma once
// The sound player a sound channel drives: whatever actually makes the noise.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual bool IsOpen() const = 0;
  virtual void IsOpen(bool open) = 0;
  virtual void Play(int id, bool isLoop) = 0;
  virtual void Stop(int id) = 0;
};
