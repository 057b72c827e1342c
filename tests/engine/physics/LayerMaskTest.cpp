// The layer name table and masks.
#include <stdexcept>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using LayerMaskTest = PhysicsTest;

// Reads each pair both ways, so a layer that answers to one name but reports another fails here.
TEST_F(LayerMaskTest, TheDefaultTableNamesTheGamesLayers) {
  struct Case {
    int layer;
    const char* name;
  };
  const Case cases[] = {
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
      {5, "UI"},      {6, "RingBoard"},     {13, "L12"},           {16, "Layer16"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
  }
  // A slot does not answer to a name made from its number: layer 13 is called "L12", so "Layer13"
  // is unknown, while "Layer16" works because it stands in the table.
  EXPECT_EQ(LayerMask::NameToLayer("Layer13"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // Layers run from 0 to 31, one for each bit of an int mask. Reading a name outside that range
  // gives the same answer as an unnamed layer, whereas SetLayerName throws for it.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, MasksCollectTheNamedLayersAndReportUnknownNames) {
  EXPECT_EQ(LayerMask::GetMask("L12"), 1 << 13);
  EXPECT_EQ(LayerMask::GetMask("RingBoard", "L12", "Layer16"), (1 << 6) | (1 << 13) | (1 << 16));
  LogCapture log;
  // An unknown name adds no bit and costs one warning; the known names still count, so the result
  // is the UI bit alone, 32.
  EXPECT_EQ(LayerMask::GetMask("Posts", "UI"), 1 << 5);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("\"Posts\""), std::string::npos);
  LayerMask m = LayerMask::GetMask("UI");
  EXPECT_EQ(static_cast<int>(m), 1 << 5);
  EXPECT_EQ(m.value, 1 << 5);
}

TEST_F(LayerMaskTest, ConfigurationMayRenameLayersButNotTwice) {
  LayerMask::SetLayerName(13, "Posts");
  LayerMask::SetLayerName(20, "Fragments");
  EXPECT_EQ(LayerMask::NameToLayer("Posts"), 13);
  // Renaming replaces the entry, so the old name stops resolving.
  EXPECT_EQ(LayerMask::NameToLayer("L12"), -1);
  EXPECT_EQ(LayerMask::GetMask("Fragments"), 1 << 20);
  // Layer 13 already holds "Posts". A second holder would make NameToLayer ambiguous, so the clash
  // is refused.
  EXPECT_THROW(LayerMask::SetLayerName(21, "Posts"), std::invalid_argument);
  EXPECT_THROW(LayerMask::SetLayerName(32, "Beyond"), std::invalid_argument);
  EXPECT_THROW(LayerMask::SetLayerName(-1, "Below"), std::invalid_argument);
  LayerMask::SetLayerName(13, "Posts");  // the same name again is no clash
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("L12"), 13);
  EXPECT_EQ(LayerMask::NameToLayer("Fragments"), -1);
}

TEST_F(LayerMaskTest, AColliderOnALayerOutsideTheMaskBitsIsLoggedAndLeftOut) {
  BoxCollider* box = Box("Odd", {3, 0, 0});
  // SetLayer takes 40, but a 32-bit mask has no such bit, so even AllLayers cannot select the box.
  box->gameObject().SetLayer(40);
  LogCapture log;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::Infinity, Physics::AllLayers));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Odd"), std::string::npos) << log.errors[0];
  box->gameObject().SetLayer(13);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

}  // namespace
}  // namespace physics_test
