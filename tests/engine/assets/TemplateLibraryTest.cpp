/*
 * Checks that template documents load once into the runtime's separate template scene, stay asleep
 * there, and are shared by the scenes that refer to them. The tests start with the library itself,
 * go on to scene documents and clones, and end with faulty files. They read two pieces of shared
 * state: the roots of the template scene, which show how many templates exist, and the probe log,
 * where components note their Awake and OnEnable calls.
 */
#include "engine/assets/TemplateLibrary.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/DocumentLoader.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace assets_test {
namespace {

using TemplateLibraryTest = AssetTest;

TEST_F(TemplateLibraryTest, EachFileLoadsOnceAndNeverWakes) {
  TemplateLibrary& library = TemplateLibrary::Of();
  GameObject& ring = library.Get("pool/ring.json");
  // ring.json refers to marker.json, which comes in as a second template.
  EXPECT_EQ(runtime->templates().roots().size(), 2u);
  EXPECT_TRUE(library.IsLoaded("assets/pool/marker.json"));
  // The path with the "assets/" prefix and the one without must lead to the same object, so
  // addresses are compared. A second copy with equal contents would fail here.
  EXPECT_EQ(&library.Get("assets/pool/ring.json"), &ring);
  EXPECT_EQ(&library.Get("pool/marker.json"), ring.GetComponent<Gizmo>()->target.get());
  EXPECT_EQ(runtime->templates().roots().size(), 2u);
  ASSERT_NE(library.PathOf(ring), nullptr);
  EXPECT_EQ(*library.PathOf(ring), "pool/ring.json");
  // Only the root of a template is filed under a path; a child of it gives null.
  EXPECT_EQ(library.PathOf(ring.transform().GetChild(0)->gameObject()), nullptr);
  EXPECT_TRUE(ProbeLog().empty());
}

TEST_F(TemplateLibraryTest, SceneDocumentsShareOneTemplate) {
  Scene& scene = RunningScene();
  DocumentLoader::LoadText(scene, R"({"objects": [
      {"name": "PoolA", "components": [{"type": "Gizmo", "target": {"template": "pool/ring.json"}}]},
      {"name": "PoolB", "components": [{"type": "Gizmo", "target": {"template": "assets/pool/ring.json"},
                                        "anyPeer": {"template": "pool/ring.json", "component": "Gizmo"}}]}]})",
                           "scenes/pools.json");
  GameObject* a = scene.Find("PoolA")->GetComponent<Gizmo>()->target.get();
  Gizmo* b = scene.Find("PoolB")->GetComponent<Gizmo>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b->target.get());
  EXPECT_EQ(a->scene(), &runtime->templates());
  // With a "component" key the reference resolves to that component on the template, not to the
  // game object.
  EXPECT_EQ(b->anyPeer.get(), a->GetComponent<Gizmo>());
  // Three references in two spellings still make two roots: the ring, and the marker that the ring
  // itself refers to.
  EXPECT_EQ(runtime->templates().roots().size(), 2u);
}

TEST_F(TemplateLibraryTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  Scene& scene = RunningScene();
  GameObject& ring = TemplateLibrary::Of().Get("pool/ring.json");
  GameObject& marker = TemplateLibrary::Of().Get("pool/marker.json");
  GameObject* clone = scene.Instantiate(ring);
  ASSERT_NE(clone, nullptr);
  GameObject* cap = &clone->transform().GetChild(0)->gameObject();
  auto* probe = clone->GetComponent<Probe>();
  auto* gizmo = clone->GetComponent<Gizmo>();
  // In the template, peer and anchor point into the ring's own hierarchy, so in the clone they
  // must point at the clone's child. The target lies outside that hierarchy and therefore stays
  // the shared marker.
  EXPECT_EQ(probe->peer.get(), cap->GetComponent<Probe>());
  EXPECT_EQ(gizmo->anchor.get(), &cap->transform());
  EXPECT_EQ(gizmo->target.get(), &marker);
  // The template itself is untouched and still points at its own objects.
  EXPECT_EQ(ring.GetComponent<Probe>()->peer.get(),
            ring.transform().GetChild(0)->gameObject().GetComponent<Probe>());
  // Only the clone woke, parents first.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"ring.Awake(peer=cap)", "ring.OnEnable",
                                                  "cap.Awake(peer=-)", "cap.OnEnable"}));
}

TEST_F(TemplateLibraryTest, FaultsNameTheTemplateFile) {
  struct Row {
    const char* path;
    const char* fragment;
  };
  for (const Row& row : {Row{"pool/cycle_a.json", "refers back to itself"},
                         Row{"pool/absent.json", "pool/absent.json: file not found"}}) {
    // Both rows run the same lines, so the path is added to failure messages to tell them apart.
    SCOPED_TRACE(row.path);
    try {
      TemplateLibrary::Of().Get(row.path);
      FAIL();
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(row.fragment), std::string::npos) << e.what();
    }
    // A failed load must leave nothing behind: no entry under the path and, checked after the
    // loop, no half-built root in the template scene.
    EXPECT_FALSE(TemplateLibrary::Of().IsLoaded(row.path));
  }
  EXPECT_TRUE(runtime->templates().roots().empty());
}

TEST_F(TemplateLibraryTest, TemplateDocumentHasOneRoot) {
  try {
    DocumentLoader::LoadTemplateText(R"({"objects": [{"name": "A"}, {"name": "B"}]})",
                                     "pool/two.json");
    FAIL();
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("pool/two.json: a template has one root object"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace assets_test
