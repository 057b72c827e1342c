/*
 * Loads documents from a file and from text into scenes, then checks the resulting tree, the wake
 * order and the errors. The wake tests compare ProbeLog with an exact sequence, which pins down
 * both when objects wake and in what order. The failure tests share one body driven by a table: a
 * row breaks a document in one place, and the body checks the file, place and wording of the
 * AssetError and that the scene is empty afterwards.
 */
#include "engine/assets/DocumentLoader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/FullScene.h"

namespace assets_test {
namespace {

using DocumentLoaderTest = AssetTest;

TEST_F(DocumentLoaderTest, FullDocumentLoadsFieldsIdsAndCrossReferences) {
  Scene& scene = runtime->CreateScene("Full");
  auto roots = DocumentLoader::LoadFile(scene, "assets/scenes/full.json");
  ASSERT_EQ(roots.size(), 2u);
  // The returned roots follow the scene's own order, which callers use to pick them by index.
  EXPECT_EQ(roots[0], scene.roots()[0]);
  ExpectFullScene(scene);
}

TEST_F(DocumentLoaderTest, OneObjectDocumentBelowAParent) {
  Scene& scene = RunningScene();
  GameObject* holder = scene.CreateObject("Holder");
  // A document without an "objects" list is itself one object. The last argument is the parent it
  // goes under, so the returned "root" is the top of the document and not a root of the scene.
  auto roots = DocumentLoader::LoadText(
      scene, R"({"name": "Item", "children": [{"name": "Leaf", "layer": 31}]})", "item.json",
      &holder->transform());
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->Path(), "/Holder/Item");
  EXPECT_TRUE(roots[0]->activeSelf());
  // 31 is the highest layer accepted; the table below has 40 refused with the range 0..31.
  EXPECT_EQ(scene.Find("Holder/Item/Leaf")->layer(), 31);
}

// Root A (probe a, peer d: a reference forward) with children B (b) and C (early c, peer a);
// B holds D (d, peer c).
const char* const kWakeTree = R"({
  "name": "A", "components": [{"type": "Probe", "id": "a", "label": "a", "peer": {"ref": "d"}}],
  "children": [
    {"name": "B", "components": [{"type": "Probe", "label": "b"}],
     "children": [{"name": "D", "components": [{"type": "Probe", "id": "d", "label": "d", "peer": {"ref": "c"}}]}]},
    {"name": "C", "components": [{"type": "EarlyProbe", "id": "c", "label": "c", "peer": {"ref": "a"}}]}
  ]})";

// c comes first although it is last in the document, because EarlyProbe's order is -10. The others
// share one order and keep tree order: a, then its child b, then b's child d. An object's OnEnable
// follows its own Awake directly, before the next object wakes. The entry "a.Awake(peer=d)" shows
// a reading d's label three wake-ups before d itself wakes.
TEST_F(DocumentLoaderTest, RunningSceneWakesAfterTheWholeTreeParentsFirstByExecutionOrder) {
  Scene& scene = RunningScene();
  DocumentLoader::LoadText(scene, kWakeTree, "wake.json");
  // Each Awake already sees its peer's fields: nothing woke before every field and reference
  // was in place.
  const std::vector<std::string> woke = {"c.Awake(peer=a)", "c.OnEnable",      "a.Awake(peer=d)",
                                         "a.OnEnable",      "b.Awake(peer=-)", "b.OnEnable",
                                         "d.Awake(peer=c)", "d.OnEnable"};
  EXPECT_EQ(ProbeLog(), woke);
  // Start does not run during the load; it waits for the first frame and then follows the same
  // order as Awake.
  runtime->Frame(1.0f / 60.0f);
  std::vector<std::string> started = woke;
  for (const char* s : {"c.Start", "a.Start", "b.Start", "d.Start"}) started.push_back(s);
  EXPECT_EQ(ProbeLog(), started);
}

TEST_F(DocumentLoaderTest, SceneNotYetRunningWakesEveryRootTogetherWhenActivated) {
  Scene& scene = runtime->CreateScene("Later");
  DocumentLoader::LoadText(scene, R"({"objects": [
      {"name": "P", "components": [{"type": "Probe", "label": "p"}]},
      {"name": "Q", "components": [{"type": "EarlyProbe", "label": "q"}]}]})",
                           "later.json");
  // Loading alone wakes nothing here, since the scene is not active yet.
  EXPECT_TRUE(ProbeLog().empty());
  runtime->ActivateScene(scene);
  // q stands in the second root yet wakes before p, so the execution order is applied across both
  // roots and not root by root.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"q.Awake(peer=-)", "q.OnEnable",
                                                  "p.Awake(peer=-)", "p.OnEnable"}));
}

TEST_F(DocumentLoaderTest, InactiveRootWakesOnlyWhenActivated) {
  Scene& scene = RunningScene();
  auto roots = DocumentLoader::LoadText(scene, R"({"objects": [
      {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "off"}]},
      {"name": "On", "components": [{"type": "Probe", "label": "on"}]}]})",
                                        "roots.json");
  // The inactive root is created and returned, but its probe logs nothing, and it does not hold
  // back the active root after it.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"on.Awake(peer=-)", "on.OnEnable"}));
  EXPECT_FALSE(roots[0]->activeSelf());
  roots[0]->SetActive(true);
  // No frame has run in between, so SetActive itself woke the probe; OnEnable is the last step of
  // that.
  EXPECT_EQ(ProbeLog().back(), "off.OnEnable");
}

// One row of the table. The text in what also becomes the test's name, so two rows must still
// differ once spaces and signs have turned into underscores. The fragments may appear anywhere in
// the message, in any order, but none may be missing.
struct Broken {
  const char* what;
  std::string document;
  std::vector<std::string> fragments;
};

// A document with one root "Level" holding a child "Board", to break one thing at a time.
std::string Level(const std::string& levelExtra, const std::string& levelComponents,
                  const std::string& boardComponents = "") {
  // The pieces are pasted in as raw JSON, so levelExtra has to bring its own trailing comma:
  // "layer": 40, gives {"name": "Level", "layer": 40, "components": [], and so on. The component
  // arguments go inside brackets and need commas only between components. Board always carries the
  // id "board", which the reference rows point at.
  return R"({"name": "Level", )" + levelExtra + R"("components": [)" + levelComponents +
         R"(], "children": [{"name": "Board", "id": "board", "components": [)" + boardComponents +
         "]}]}";
}

// GoogleTest finds this by the type's namespace and uses it to show the parameter; without it a
// failing row would be printed as raw bytes.
void PrintTo(const Broken& row, std::ostream* out) {
  *out << row.what;
}

// AssetTest supplies the runtime and the fixtures root, WithParamInterface the row.
class BrokenDocumentTest : public AssetTest, public ::testing::WithParamInterface<Broken> {};

// A place is built from the object's path, the component type in brackets and the path of the
// field. In the row with slots [{"count": 1}, {"count": "two"}] the second record is at fault,
// which gives "/Level (Gizmo).slots[1].count: ". Where a component has no known type to print, it
// goes by its index, as in "/Level.components[1]: ".
TEST_P(BrokenDocumentTest, NamesFilePlaceAndFault) {
  const Broken& row = GetParam();
  Scene& scene = RunningScene();
  try {
    DocumentLoader::LoadText(scene, row.document, "levels/broken.json");
    // FAIL returns from the test, so a document that loads by mistake is reported once and the
    // checks below are skipped.
    FAIL() << row.what << ": loaded without an error";
  } catch (const AssetError& e) {
    const std::string message = e.what();
    EXPECT_EQ(e.file(), "levels/broken.json") << message;
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(message.rfind("levels/broken.json: ", 0), 0u) << message;
    for (const auto& f : row.fragments)
      EXPECT_NE(message.find(f), std::string::npos) << "\"" << f << "\" not in: " << message;
  }
  // A failed load leaves nothing behind.
  EXPECT_TRUE(scene.roots().empty());
  // Also catches an object that the scene still counts although no root leads to it.
  EXPECT_EQ(scene.objectCount(), 0u);
}

// Left open on purpose: a row appends its fields and the closing brace. Both this string and
// kProbe must stay above kBroken, because globals in one source file are initialised from top to
// bottom and the table copies their text.
const std::string kGizmo = R"({"type": "Gizmo", )";
// A complete component with its own id. An id on an object, such as "board", leads to a search for
// a component of the field's type, but a component id means exactly that component. Hence a Gizmo
// field pointing at "probe" fails even in the row where a fitting Gizmo sits beside the probe.
const std::string kProbe = R"({"type": "Probe", "id": "probe"})";

// clang-format off
const std::vector<Broken> kBroken = {
    {"number given a string", Level("", "", kGizmo + R"("speed": "x"})"),
     {"/Level/Board (Gizmo).speed: expected a number, got \"x\""}},
    {"int given a fraction", Level("", kGizmo + R"("count": 1.5})"),
     {"/Level (Gizmo).count: ", "expected an integer, got 1.5"}},
    {"unknown field", Level("", kGizmo + R"("sped": 1})"),
     {"/Level (Gizmo).sped: ", "unknown key", "speed"}},
    {"unknown component type", Level("", kGizmo + R"("count": 1}, {"type": "Nope"})"),
     {"/Level.components[1]: ", "unknown component type \"Nope\""}},
    {"unknown object key", Level(R"("colour": "#fff", )", ""),
     {"/Level.colour: ", "unknown key", "transform"}},
    {"unknown transform key", Level(R"("transform": {"positon": [1, 2, 3]}, )", ""),
     {"/Level.transform.positon: ", "unknown key"}},
    {"scale of two numbers", Level(R"("transform": {"scale": [1, 2]}, )", ""),
     {"/Level.transform.scale: ", "array of 3 numbers"}},
    {"vector too short", Level("", kGizmo + R"("offset": [1, 2]})"),
     {"/Level (Gizmo).offset: ", "array of 3 numbers, got [1,2]"}},
    {"bad hex colour", Level("", kGizmo + R"("colour": "#12345"})"),
     {"/Level (Gizmo).colour: ", "#RRGGBB", "\"#12345\""}},
    {"unknown enum name", Level("", kGizmo + R"("shape": "Hexagon"})"),
     {"/Level (Gizmo).shape: ", "\"Hexagon\"", "Ring, Square, Star"}},
    {"wrong type in a list", Level("", kGizmo + R"("steps": [1, "x"]})"),
     {"/Level (Gizmo).steps[1]: ", "expected an integer"}},
    {"wrong type in a record in a list", Level("", kGizmo + R"("slots": [{"count": 1}, {"count": "two"}]})"),
     {"/Level (Gizmo).slots[1].count: ", "expected an integer"}},
    {"unknown key in a record", Level("", kGizmo + R"("slots": [{"colour": "#fff"}]})"),
     {"/Level (Gizmo).slots[0].colour: ", "unknown key", "tint"}},
    {"record given a number", Level("", kGizmo + R"("slots": [3]})"),
     {"/Level (Gizmo).slots[0]: ", "expected an object"}},
    {"list given an object", Level("", kGizmo + R"("steps": {"a": 1}})"),
     {"/Level (Gizmo).steps: ", "expected an array"}},
    {"zero quaternion", Level("", kGizmo + R"("tilt": [0, 0, 0, 0]})"),
     {"/Level (Gizmo).tilt: ", "length 0"}},
    {"reference to an unknown id", Level("", kGizmo + R"("target": {"ref": "ghost"}})"),
     {"/Level (Gizmo).target: ", "\"ghost\""}},
    {"reference to an object without the type", Level("", kGizmo + R"("twin": {"ref": "board"}})"),
     {"/Level (Gizmo).twin: ", "has no Gizmo component"}},
    {"component id of another type", Level("", kGizmo + R"("twin": {"ref": "probe"}})", kProbe),
     {"/Level (Gizmo).twin: ", "is a Probe, not a Gizmo"}},
    {"component id of another type beside one that fits",
     Level("", kGizmo + R"("twin": {"ref": "probe"}})", kProbe + R"(, {"type": "Gizmo"})"),
     {"/Level (Gizmo).twin: ", "is a Probe, not a Gizmo"}},
    {"picked component missing", Level("", kGizmo + R"("anyPeer": {"ref": "board", "component": "Probe"}})"),
     {"/Level (Gizmo).anyPeer: ", "\"board\"", "has no Probe component"}},
    {"reference written as a string", Level("", kGizmo + R"("target": "board"})"),
     {"/Level (Gizmo).target: ", "expected a reference"}},
    {"reference with a stray key", Level("", kGizmo + R"("target": {"ref": "board", "id": "x"}})"),
     {"/Level (Gizmo).target: ", "\"id\""}},
    {"missing template file", Level("", kGizmo + R"("target": {"template": "pool/nope.json"}})"),
     {"/Level (Gizmo).target: ", "pool/nope.json", "file not found"}},
    {"duplicate id", R"({"name": "Level", "id": "board", "children": [{"name": "Board", "id": "board"}]})",
     {"/Level/Board.id: ", "\"board\"", "already used by /Level"}},
    {"layer out of range", Level(R"("layer": 40, )", ""), {"/Level.layer: ", "0..31, got 40"}},
    {"active not a bool", Level(R"("active": "yes", )", ""), {"/Level.active: ", "expected true or false"}},
    {"enabled not a bool", Level("", kGizmo + R"("enabled": 1})"),
     {"/Level (Gizmo).enabled: ", "expected true or false"}},
    {"child without a name", R"({"name": "Level", "children": [{"name": "Board", "children": [{"layer": 1}]}]})",
     {"/Level/Board.children[0]: ", "needs a \"name\""}},
    {"component without a type", Level("", kGizmo + R"("count": 1}, {"count": 2})"),
     {"/Level.components[1]: ", "needs a \"type\""}},
    {"not JSON", R"({"name": "Level",)", {"not valid JSON", "line 1"}},
    {"key given twice", R"({"name": "Level", "layer": 1, "layer": 2})", {"\"layer\" appears twice"}},
    {"document is an array", R"([{"name": "Level"}])", {"a document is one object"}},
    {"stray key beside objects", R"({"objects": [{"name": "Level"}], "version": 2})",
     {"levels/broken.json: version: ", "unknown key"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, BrokenDocumentTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) {
                           // GoogleTest allows only letters, digits and underscores in such a
                           // name, so "number given a string" becomes number_given_a_string.
                           std::string name;
                           // The cast matters because isalnum is undefined for negative values,
                           // which a plain char can hold.
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace assets_test
