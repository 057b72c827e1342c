/*
 * Checks how an asset path is normalised, which root it resolves against and what a missing file
 * reports. The root and the environment variable belong to the whole process, so the fixture's
 * TearDown clears both; a value left by one test would otherwise decide the result of the next.
 */
#include "engine/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/AssetError.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace assets_test {
namespace {

class AssetPathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AssetPaths::SetRoot({});
    unsetenv("RINGSORT_ASSETS");
  }
};

TEST_F(AssetPathsTest, NormalizeDropsTheAssetsPrefixAndFoldsDots) {
  EXPECT_EQ(AssetPaths::Normalize("assets/pool/ring.json"), "pool/ring.json");
  // The "." vanishes and ".." takes "x" with it, which leaves pool/ring.json.
  EXPECT_EQ(AssetPaths::Normalize("pool/./x/../ring.json"), "pool/ring.json");
  EXPECT_EQ(AssetPaths::Normalize("./assets/pool/ring.json"), "pool/ring.json");
  // An absolute path keeps its "assets" folder; the prefix is dropped only at the front of a
  // relative path.
  EXPECT_EQ(AssetPaths::Normalize("/abs/assets/a.json"), "/abs/assets/a.json");
}

TEST_F(AssetPathsTest, SetterWinsOverTheEnvironment) {
  setenv("RINGSORT_ASSETS", "/from/env", 1);
  EXPECT_EQ(AssetPaths::Root(), "/from/env");
  EXPECT_EQ(AssetPaths::Resolve("assets/pool/ring.json"), "/from/env/pool/ring.json");
  AssetPaths::SetRoot(FixturesDir());
  EXPECT_EQ(AssetPaths::Root(), FixturesDir());
  EXPECT_TRUE(AssetPaths::Exists("pool/ring.json"));
  EXPECT_NE(AssetPaths::ReadText("assets/pool/marker.json").find("\"Marker\""), std::string::npos);
}

TEST_F(AssetPathsTest, MissingFileIsAnErrorNamingIt) {
  AssetPaths::SetRoot(FixturesDir());
  try {
    AssetPaths::ReadText("pool/nope.json");
    FAIL();
  } catch (const AssetError& e) {
    // file() gives the path below the root, while the message also carries the full path that was
    // tried.
    EXPECT_EQ(e.file(), "pool/nope.json");
    EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find(FixturesDir() + "/pool/nope.json"), std::string::npos);
  }
  EXPECT_FALSE(AssetPaths::Exists("pool"));  // a folder is no asset file
}

}  // namespace
}  // namespace assets_test
