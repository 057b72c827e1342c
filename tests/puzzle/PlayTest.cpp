// Whole levels played through the pointer: posts tapped at their screen positions, the event
// system and the colliders deciding what was hit, frames advanced at a fixed step.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "frame/GameManager.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/SlotMgr.h"
#include "tests/support/puzzle/LevelHarness.h"

namespace {

using puzzle_test::LevelHarness;

TEST(PlayTest, TheFirstShippedLevelIsWonByTappingFreeBands) {
  LevelHarness h("levels/level1.json");
  h.InstallPointer();
  h.Play();
  const int bands = h.TotalRingCount();
  const int taps = h.TapFreeBandsUntilEnd();
  EXPECT_EQ(h.State(), GameState::Completed);
  EXPECT_EQ(taps, bands);
  EXPECT_EQ(h.TotalRingCount(), 0);
}

}  // namespace
