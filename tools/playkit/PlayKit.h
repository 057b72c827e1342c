#pragma once
// The shipped game scene, headless over the silent platform, for tools that play levels: a
// template is loaded through the level manager as the current level with a given colour seed,
// and posts are tapped through the pointer (screen point, input queue, event system, colliders)
// with frames advanced at a fixed step, as a player's taps would be.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "frame/GameState.h"

class LevelMessage;
class Ring;
class Pedestal;

namespace playkit {

class PlayKit {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  // Waits run at this frame time, a slow device's frame rate that the game must stand, and with
  // the cameras drawing nothing: most of a headless frame is the draw list.
  static constexpr float kWaitFrameTime = 1.0f / 20.0f;

  // Boots the game scene; throws std::runtime_error when it cannot.
  PlayKit();
  ~PlayKit();
  PlayKit(const PlayKit&) = delete;
  PlayKit& operator=(const PlayKit&) = delete;

  // Loads the template (a path below the asset roots, or absolute) with the level contract
  // enforced, seeds the colours with `seed`, puts the game in play and lets the posts find their
  // shared spots. Throws std::runtime_error naming the template's fault when it cannot be loaded.
  // Loading again replaces the level, as the level manager does.
  void Load(const std::string& templatePath, unsigned seed);

  void Frames(int n);
  void Seconds(float seconds);
  // Runs frames until the bottle row is at rest (no bottle breaking or sliding in), which is all
  // that the next tap's choice of bottle or slot depends on; at most `maxSeconds`. False on the
  // cap. Stops at once when the game leaves play.
  bool WaitForBottles(float maxSeconds);
  // Runs frames until nothing moves: tapped bands slid off, copies landed, bottles at rest.
  bool WaitForRest(float maxSeconds);

  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // Pointer down over `world`, up one frame later.
  void TapAt(const glm::vec3& world);
  // A tap on the middle of the post's capsule.
  void TapPost(Pedestal& post);

  GameState State() const;
  LevelMessage& Level() const;
  // The bands still on the board, in band order.
  std::vector<Ring*> BoardBands() const;
  // Every band of the level in band order (also those that have left).
  const std::vector<Ring*>& AllBands() const { return allBands_; }
  // Whether the band's post takes a tap now: shown, tap area on, not pinned.
  static bool Tappable(const Pedestal& post);

 private:
  engine::Runtime runtime_;
  std::vector<Ring*> allBands_;
  // Templates already checked in this scene.
  std::vector<std::string> checked_;
};

}  // namespace playkit
