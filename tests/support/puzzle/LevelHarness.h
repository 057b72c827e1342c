#pragma once
// A whole level, headless: the play scene of tests/support/puzzle, the puzzle pools, and a level
// template loaded through LevelManager. Frames run at a fixed step from a fixed seed, so a run
// repeats exactly. Band copies are stand-ins (plain Ring objects) moved through the real slot
// row, buffer and bottles.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Json.h"
#include "frame/ColorType.h"
#include "frame/GameState.h"
#include "tests/support/puzzle/PlaySceneFixture.h"

class LevelMessage;
class SlotMgr;
class BufferMgr;
class ReceiveLinkObjMgr;
class ReceiveLinkObj;
class RingManager;
class Ring;
class Slot;
class Pedestal;
class DragBox;
namespace engine {
class RecordingVibrator;
}

namespace puzzle_test {

class LevelHarness {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Loads the template at `templatePath` (absolute, or below the asset roots) as level 1.
  // Unchecked: the template's bands are expanded but the level contract is not enforced, for
  // levels the runtime must survive although no shipped level looks like them.
  explicit LevelHarness(const std::string& templatePath, unsigned seed = 7, bool checked = true);
  explicit LevelHarness(const char* templatePath, unsigned seed = 7, bool checked = true)
      : LevelHarness(std::string(templatePath), seed, checked) {}
  // Writes `templateDoc` to a file of its own first, so each harness gets a fresh template.
  explicit LevelHarness(const engine::Json& templateDoc, unsigned seed = 7, bool checked = true);
  // Removes the template file it wrote, if any.
  ~LevelHarness();
  LevelHarness(const LevelHarness&) = delete;
  LevelHarness& operator=(const LevelHarness&) = delete;

  // ---- Driving ----
  void Frames(int n);
  // Whole frames covering `seconds`.
  void Seconds(float seconds);
  // Puts the game in play, as the level start does.
  void Play();
  // A stand-in band copy of that colour, below the level, not yet anywhere.
  Ring* NewCopy(ColorType color);
  // Reserves a slot for the copy and seats it there (landed at once); null when refused.
  Slot* ToSlot(Ring* copy);
  // Promises the copy to the bottle (as a tap does) and lands it on the bottle's next seat at
  // once, with the bottle's bulge step and its landing check.
  void ToBottle(Ring* copy, ReceiveLinkObj* bottle);
  // The two halves: the promise made when the band is tapped, the landing after its flight.
  void Promise(Ring* copy, ReceiveLinkObj* bottle);
  void Land(Ring* copy, ReceiveLinkObj* bottle);
  // A band leaving the board: the board count drops by one, as when a band slides off.
  void BandLeavesBoard();
  // Frees one band the way a tap does: to the open bottle the match rule picks, else to a slot.
  // The band leaves the board; its stand-in copy lands at once. False when both refuse.
  bool Free(Ring* band);

  // ---- Playing through the pointer, as a player does ----
  // Turns vibration on and puts the game scene's camera over the level, so taps go through the
  // same path as the mouse (the harness runs over a silent platform with the engine's input,
  // event system and collider picking).
  void InstallPointer();
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // Pointer down over `world`, up one frame later.
  void TapAt(const glm::vec3& world);
  // A tap on the post's collider (the middle of its capsule).
  void TapPost(Pedestal* post);
  // The three phases of a pointer, one frame each.
  void Press(const glm::vec3& world);
  void MoveTo(const glm::vec3& world);
  void Release(const glm::vec3& world);
  // Presses the handle, moves the pointer to `to` (world, at the handle's depth) in `steps`
  // frames, releases.
  void Drag(DragBox* handle, const glm::vec3& to, int steps);
  // The bands still on the board (in the manager's list).
  std::vector<Ring*> BoardBands() const;
  // A post of a band on the board whose way is clear and that takes taps now; null if none.
  Pedestal* FreePost() const;
  // Taps free posts until the level ends or no post is free; returns the taps made.
  int TapFreeBandsUntilEnd(int maxTaps = 500);

  // ---- Reading ----
  GameState State() const;
  LevelMessage& Level() const;
  SlotMgr& Slots() const;
  BufferMgr& Buffer() const;
  ReceiveLinkObjMgr& Bottles() const;
  RingManager& Board() const;
  int TotalRingCount() const;
  // The bottles in the open places, left to right.
  std::vector<ReceiveLinkObj*> OpenBottles() const;
  // The colours still queued for bottles.
  std::vector<ColorType> Queue() const;
  // The copies seated in the row, slot by slot (null for an idle slot).
  std::vector<Ring*> SlotContents() const;
  // Slot local x positions, left to right.
  std::vector<float> SlotXs() const;

  PlaySceneFixture game;
  // The silent platform's vibrator.
  engine::RecordingVibrator* vibrator = nullptr;

 private:
  void Load(const std::string& templatePath, unsigned seed, bool checked);

  std::string writtenFile_;
};

// A level template: `bands` parallel bands on one plate, with the slot and bottle counts given.
engine::Json FixtureLevel(int bands, int startSlotCount, int bottleCount, int startBottleCount);

}  // namespace puzzle_test
