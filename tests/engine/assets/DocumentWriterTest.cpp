/*
 * Loads documents, writes the live objects back to JSON and compares the outcome, either by
 * loading it again or key by key. Because the round trip reuses ExpectFullScene, a copy is held to
 * the same values and references as the first load. The remaining tests cover references that lead
 * outside the written objects: a template is written by its path, while another scene object is an
 * error.
 */
#include "engine/assets/DocumentWriter.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/assets/TemplateLibrary.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/FullScene.h"

namespace assets_test {
namespace {

using DocumentWriterTest = AssetTest;

TEST_F(DocumentWriterTest, RoundTripGivesTheSameTree) {
  Scene& original = runtime->CreateScene("Original");
  auto roots = DocumentLoader::LoadFile(original, "scenes/full.json");
  const Json written = DocumentWriter::Write(roots, "scenes/full.copy.json");

  Scene& copy = runtime->CreateScene("Copy");
  // Going through text means the printed form has to survive parsing, not just the Json value in
  // memory.
  DocumentLoader::LoadText(copy, written.dump(2), "scenes/full.copy.json");
  ExpectFullScene(copy);

  // Writing the copy gives the same document again (ids and all).
  EXPECT_EQ(DocumentWriter::Write(copy.roots(), "again.json"), written);
  // Enums go out by name where a name is registered.
  EXPECT_EQ(written["objects"][0]["components"][0]["shape"], "Star");
}

TEST_F(DocumentWriterTest, ReferencesToTemplatesAreWrittenAsTemplates) {
  Scene& scene = RunningScene();
  auto roots = DocumentLoader::LoadText(scene, R"({"name": "Pool", "components": [
      {"type": "Gizmo", "target": {"template": "pool/ring.json"},
       "anyPeer": {"template": "pool/ring.json", "component": "Probe"}}]})",
                                        "scenes/pool.json");
  // Given a single object, Write returns that object itself, so "components" is at the top with no
  // "objects" list around it.
  const Json written = DocumentWriter::Write(*roots[0]);
  const Json& gizmo = written["components"][0];
  EXPECT_EQ(gizmo["target"], Json({{"template", "pool/ring.json"}}));
  // The field accepts any component, so the type picked on loading has to be written out again.
  EXPECT_EQ(gizmo["anyPeer"], Json({{"template", "pool/ring.json"}, {"component", "Probe"}}));
}

TEST_F(DocumentWriterTest, ReferenceOutOfTheWrittenObjectsIsAnError) {
  Scene& scene = runtime->CreateScene("Full");
  DocumentLoader::LoadFile(scene, "scenes/full.json");
  // Side's gizmo points at Level, which is not written.
  try {
    DocumentWriter::Write(*scene.Find("Side"), "side.json");
    FAIL();
  } catch (const AssetError& e) {
    // place() leaves out the file name, which the full message puts in front.
    EXPECT_EQ(e.place(), "/Side (Gizmo).target");
    EXPECT_NE(std::string(e.what()).find("side.json: /Side (Gizmo).target: refers to /Level"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace assets_test
