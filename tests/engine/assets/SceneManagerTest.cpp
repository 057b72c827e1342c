// Scenes loaded from documents: at once, or in the background with activation held back.
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/AssetError.h"
#include "engine/assets/SceneManager.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace assets_test {
namespace {

class SceneManagerTest : public AssetTest {
 protected:
  void Frame() { runtime->Frame(1.0f / 60.0f); }
};

TEST_F(SceneManagerTest, ALoadReplacesTheScenesBeforeItAndWakesRootsTogether) {
  SceneManager::LoadScene("First");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
  // Drops what loading "First" logged, so index 0 below is the first message of the second load.
  ProbeLog().clear();
  SceneManager::LoadScene("Second");
  ASSERT_EQ(runtime->scenes().size(), 1u);
  EXPECT_EQ(runtime->activeScene()->name(), "Second");
  ASSERT_GE(ProbeLog().size(), 2u);
  EXPECT_EQ(ProbeLog()[0], "early.Awake(peer=-)") << "execution order holds across roots";
}

TEST_F(SceneManagerTest, AnAsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  SceneManager::LoadScene("First");
  auto op = SceneManager::LoadSceneAsync("Second");
  op->allowSceneActivation = false;
  // The sleep gives a background load real time to move on, and the limit of 200 rounds keeps a
  // stuck load from hanging the test. Progress is checked after the loop, because the loop may
  // also end by running out of rounds.
  for (int i = 0; i < 200 && op->progress() < 0.9f; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  // Progress has already reached 0.9 here, so these extra frames would expose an activation that
  // ignores the flag.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(runtime->activeScene()->name(), "First");
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(runtime->activeScene()->name(), "Second");
  EXPECT_EQ(runtime->scenes().size(), 1u);
}

TEST_F(SceneManagerTest, ABrokenOrMissingSceneReportsAndKeepsTheCurrentOne) {
  SceneManager::LoadScene("First");
  EXPECT_THROW(SceneManager::LoadScene("Broken"), AssetError);
  EXPECT_EQ(runtime->activeScene()->name(), "First");
  // Unlike LoadScene, the background load does not throw at the caller. It ends as done, with the
  // file name in its error text, and the active scene stays.
  auto op = SceneManager::LoadSceneAsync("Missing");
  for (int i = 0; i < 200 && !op->isDone(); ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(op->error().find("Missing.json"), std::string::npos);
  EXPECT_EQ(runtime->activeScene()->name(), "First");
}

}  // namespace
}  // namespace assets_test
