// Materials: properties, copies per renderer, the library, and how renderers keep their
// meshes and materials through clones and documents.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/MaterialDesc.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace render_test {
namespace {

using MaterialTest = RenderTest;

TEST_F(MaterialTest, CloneIsIndependentBothWays) {
  Material original("Lit", "Board");
  original.SetColor({1, 0, 0, 1});
  original.SetFloat("_OutlineSize", 10.0f);
  auto copy = original.Clone();
  EXPECT_EQ(copy->name, "Board (Instance)");
  EXPECT_EQ(copy->shader, "Lit");
  EXPECT_TRUE(Near(copy->color(), {1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(copy->GetFloat("_OutlineSize"), 10.0f);
  // The copy is changed and the original read, then the other way round, so a property table
  // shared between them would show up. _HsvSaturation is set on the copy alone and must not even
  // exist in the original.
  copy->SetColor({0, 1, 0, 1});
  copy->SetFloat("_OutlineSize", 100.0f);
  copy->SetInt("_HsvSaturation", 0);
  EXPECT_TRUE(Near(original.color(), {1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(original.GetFloat("_OutlineSize"), 10.0f);
  EXPECT_FALSE(original.HasProperty("_HsvSaturation"));
  original.SetColor({0, 0, 1, 1});
  EXPECT_TRUE(Near(copy->color(), {0, 1, 0, 1}));
}

TEST_F(MaterialTest, PropertyTypesAreFixedByTheirFirstSet) {
  Material m;
  m.SetInt("_HsvSaturation", 1);
  EXPECT_TRUE(m.HasInt("_HsvSaturation"));
  EXPECT_FALSE(m.HasFloat("_HsvSaturation"));
  // Setting by another type stores the new value but keeps the property's kind. The int property
  // then reads 0.4 as a float and 0 as an int.
  m.SetFloat("_HsvSaturation", 0.4f);  // a tween drives it through floats
  EXPECT_TRUE(m.HasInt("_HsvSaturation"));
  EXPECT_FLOAT_EQ(m.GetFloat("_HsvSaturation"), 0.4f);
  EXPECT_EQ(m.GetInt("_HsvSaturation"), 0);
  m.SetFloat("_OutlineSize", 2.6f);
  // GetInt rounds to the nearest whole number: 2.6 gives 3, where cutting off would give 2.
  EXPECT_EQ(m.GetInt("_OutlineSize"), 3);
  EXPECT_FALSE(m.HasColor("_OutlineSize"));
  // Reading a name that was never set gives zeros and does not fail.
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_TRUE(Near(m.GetColor("_Missing"), glm::vec4(0.0f)));
}

TEST_F(MaterialTest, MainColourIsWhicheverColourPropertyTheMaterialHas) {
  Material link;
  link.SetColor("_AlbedoColor", {0.5f, 0.5f, 0.5f, 1});
  EXPECT_TRUE(Near(link.color(), {0.5f, 0.5f, 0.5f, 1}));
  // The setter without a name writes to the colour property that is already there and must not add
  // _BaseColor beside it. A material with no colour at all reads as white, and its first write
  // creates _BaseColor.
  link.SetColor({1, 0, 0, 1});
  EXPECT_TRUE(Near(link.GetColor("_AlbedoColor"), {1, 0, 0, 1}));
  EXPECT_FALSE(link.HasColor("_BaseColor"));
  Material plain;
  EXPECT_TRUE(Near(plain.color(), glm::vec4(1.0f)));
  plain.SetColor({0, 0, 1, 1});
  EXPECT_TRUE(plain.HasColor("_BaseColor"));
}

TEST_F(MaterialTest, SaturationZeroTintsGrey) {
  Material m;
  m.SetInt("_HsvSaturation", 1);
  EXPECT_TRUE(Near(m.Tint({1, 0, 0, 0.5f}), {1, 0, 0, 0.5f}));
  m.SetInt("_HsvSaturation", 0);
  // At saturation 0 the three channels take the weighted grey 0.299 r + 0.587 g + 0.114 b, so pure
  // red leaves 0.299. Alpha stays as it was.
  EXPECT_TRUE(Near(m.Tint({1, 0, 0, 0.5f}), {0.299f, 0.299f, 0.299f, 0.5f}));
}

TEST_F(MaterialTest, TintGreysThenLightens) {
  Material m;
  EXPECT_TRUE(Near(m.Tint({0.2f, 0.4f, 0.6f, 0.5f}), {0.2f, 0.4f, 0.6f, 0.5f}));
  m.SetFloat("_Lighten", 0.5f);
  // Each channel covers half of its way to 1: 0.2 becomes 0.2 + 0.5 * 0.8 = 0.6, and 0.6 becomes
  // 0.8.
  EXPECT_TRUE(Near(m.Tint({0.2f, 0.4f, 0.6f, 0.5f}), {0.6f, 0.7f, 0.8f, 0.5f})) << "halfway to white, alpha kept";
  // Here the property is born as a float, while the test above made it an int. Tint has to honour
  // both kinds.
  m.SetFloat("_HsvSaturation", 0.0f);
  const float grey = 0.299f * 0.2f + 0.587f * 0.4f + 0.114f * 0.6f;
  // The grey is 0.0598 + 0.2348 + 0.0684 = 0.363, and lightening by half brings it to 0.6815.
  const float lit = 0.5f + 0.5f * grey;
  EXPECT_TRUE(Near(m.Tint({0.2f, 0.4f, 0.6f, 1.0f}), {lit, lit, lit, 1.0f}));
}

TEST_F(MaterialTest, RendererMaterialIsItsOwnCopyMadeOnce) {
  auto shared = Unlit({1, 0, 0, 1});
  auto* a = scene.CreateObject("A")->AddComponent<MeshRenderer>();
  auto* b = scene.CreateObject("B")->AddComponent<MeshRenderer>();
  // Both slots start with the same material, so a copy made for slot 0 alone can be told apart
  // from slot 1.
  a->SetSharedMaterials({shared, shared});
  b->SetSharedMaterial(shared);
  // The first call clones the shared material and stores the clone in the slot. From then on
  // sharedMaterial() returns the clone too, and colours set on it do not reach renderer B.
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "one copy per slot, made once";
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(a->sharedMaterials()[1], shared) << "only slot 0 is copied by material()";
  own->SetColor({0, 1, 0, 1});
  EXPECT_TRUE(Near(b->sharedMaterial()->color(), {1, 0, 0, 1}));
  a->SetMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), shared);
  EXPECT_NE(a->material(), shared) << "an assigned material is copied again on use";
  // Unlike material(), this copies the other slots as well, so slot 1 loses the shared material
  // here.
  auto all = a->materials();
  EXPECT_NE(all[1], shared);
}

TEST_F(MaterialTest, LibraryRejectsASecondMaterialUnderATakenName) {
  MaterialLibrary& lib = MaterialLibrary::Global();
  auto red = std::make_shared<Material>("Lit", "Red");
  lib.Add(red);
  lib.Add(red);  // the same one again is harmless
  // Identity decides, not content: this material has the same shader and name as red but is
  // another object, so it is refused.
  EXPECT_THROW(lib.Add(std::make_shared<Material>("Lit", "Red")), SetupError);
  EXPECT_EQ(lib.Get("Red"), red);
  EXPECT_THROW(lib.Get("Blue"), SetupError);
  EXPECT_EQ(lib.KeyOf(red), "Red");
  auto runtimeCopy = red->Clone();
  // The clone was never added, so it has no name to be found by. KeyOf makes up a key that starts
  // with '#', gives the same one on each call for this object, and Resolve leads back from it.
  const std::string key = lib.KeyOf(runtimeCopy);
  EXPECT_EQ(key[0], '#');
  EXPECT_EQ(lib.Resolve(key), runtimeCopy);
  EXPECT_EQ(lib.KeyOf(runtimeCopy), key);
  // This drops the last owner, so the copy is destroyed. A strong reference held in the library
  // would keep it alive and make the key resolve.
  runtimeCopy.reset();
  EXPECT_EQ(lib.Resolve(key), nullptr) << "the library keeps no unnamed material alive";
}

TEST_F(MaterialTest, DescriptionBuildsAndDescribesAMaterial) {
  MaterialDesc d;
  d.name = "Link";
  d.shader = "Toon";
  d.colors = {{"_AlbedoColor", {1, 0, 0, 1}}, {"_OutlineColor", {0, 0, 0, 1}}};
  d.floats = {{"_OutlineSize", 0.0f}};
  d.ints = {{"_HsvSaturation", 1}};
  // Define both builds the material and registers it, so Find returns this very object.
  auto m = MaterialLibrary::Global().Define(d);
  EXPECT_EQ(MaterialLibrary::Global().Find("Link"), m);
  EXPECT_TRUE(m->HasInt("_HsvSaturation"));
  EXPECT_TRUE(Near(m->color(), {1, 0, 0, 1}));
  // The way back must keep the kinds apart: _HsvSaturation has to return among the ints and not as
  // a second float.
  MaterialDesc back = MaterialDesc::Of(*m);
  EXPECT_EQ(back.shader, "Toon");
  EXPECT_EQ(back.colors.size(), 2u);
  EXPECT_EQ(back.ints.size(), 1u);
  EXPECT_EQ(back.floats.size(), 1u);
}

TEST_F(MaterialTest, ClonesShareMeshesAndMaterialsAndCopyWeights) {
  auto named = std::make_shared<Material>("Lit", "RingRed");
  MaterialLibrary::Global().Add(named);
  GameObject* tpl = scene.CreateObject("Band");
  auto* filter = tpl->AddComponent<MeshFilter>();
  MeshSpec box;
  box.kind = "box";
  box.size = {1, 2, 3};
  filter->SetSpec(box);
  auto* renderer = tpl->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({named, named});
  // materials() puts copies in both slots, and the clone is later expected to hold these same
  // objects and not copies of the copies.
  auto own = renderer->materials()[1];  // a run-time copy with no name in the library
  renderer->sortingOrder = 3;
  GameObject* model = scene.CreateObject("Model", &tpl->transform());
  auto* smr = model->AddComponent<SkinnedMeshRenderer>();
  // This mesh is assigned directly and not through a MeshSpec, so the clone must carry the
  // pointer; an equal mesh built again would fail the check.
  auto loop = std::make_shared<Mesh>(MeshFactory::TubeLoop({}));
  smr->SetSharedMesh(loop);
  smr->SetSharedMaterial(named);
  smr->SetBlendShapeWeight(1, 42.0f);

  GameObject* clone = scene.Instantiate(*tpl);
  auto* cf = clone->GetComponent<MeshFilter>();
  auto* cr = clone->GetComponent<MeshRenderer>();
  auto* cs = clone->transform().GetChild(0)->gameObject().GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(cf->sharedMesh(), filter->sharedMesh()) << "equal specs share one built mesh";
  EXPECT_NEAR(cf->sharedMesh()->bounds.size().y, 2.0f, 1e-5f);
  ASSERT_EQ(cr->sharedMaterials().size(), 2u);
  EXPECT_EQ(cr->sharedMaterials()[0], renderer->sharedMaterials()[0]);
  EXPECT_EQ(cr->sharedMaterials()[1], own);
  EXPECT_EQ(cr->sortingOrder, 3);
  EXPECT_EQ(cs->sharedMesh(), loop);
  EXPECT_FLOAT_EQ(cs->GetBlendShapeWeight(1), 42.0f);
  // The mesh is shared but the weights belong to each renderer: clearing the clone's weight leaves
  // 42 on the template.
  cs->SetBlendShapeWeight(1, 0.0f);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(1), 42.0f);
}

// What a document reader does to a component: sets the fields it names, by path
// ("mesh.kind", "materials" for a list of strings), and leaves the others alone.
class StubReader final : public FieldVisitor {
 public:
  // The keys of these maps are full paths as Path() builds them. A field without an entry keeps
  // its value, and so do fields of the types whose overrides are empty.
  std::map<std::string, std::string> strings;
  std::map<std::string, std::vector<std::string>> lists;
  std::map<std::string, glm::vec3> vectors;
  std::map<std::string, float> floats;

  void Field(const char*, bool&) override {}
  void Field(const char* name, int& v) override {
    if (auto it = floats.find(Path(name)); it != floats.end()) v = static_cast<int>(it->second);
  }
  void Field(const char* name, float& v) override {
    if (auto it = floats.find(Path(name)); it != floats.end()) v = it->second;
  }
  void Field(const char*, double&) override {}
  void Field(const char* name, std::string& v) override {
    // Inside a list found by BeginList the field name is ignored and the strings are handed out in
    // order. The caller must read no more of them than BeginList announced, because next_ is not
    // compared with the size.
    if (list_) {
      v = (*list_)[next_++];
    } else if (auto it = strings.find(Path(name)); it != strings.end()) {
      v = it->second;
    }
  }
  void Field(const char*, glm::vec2&) override {}
  void Field(const char* name, glm::vec3& v) override {
    if (auto it = vectors.find(Path(name)); it != vectors.end()) v = it->second;
  }
  void Field(const char*, glm::vec4&) override {}
  void Field(const char*, glm::quat&) override {}
  void Field(const char*, RefSlot&) override {}
  // Each call needs its EndRecord, or later paths keep a stale prefix. Entering "mesh" turns the
  // field "kind" into "mesh.kind".
  bool BeginRecord(const char* name) override {
    path_.push_back(name);
    return true;
  }
  void EndRecord() override { path_.pop_back(); }
  // The result is the length the component's list should take. With no entry under this path that
  // is its current length, so nothing is added or dropped; with {"Plate", "Missing"} it is 2.
  size_t BeginList(const char* name, size_t current) override {
    auto it = lists.find(Path(name));
    if (it == lists.end()) {
      skipping_ = true;
      return current;
    }
    list_ = &it->second;
    next_ = 0;
    return list_->size();
  }
  void EndList() override {
    // Strings are looked up by path again from here. If list_ stayed set, the next string field
    // would be taken from the finished list.
    list_ = nullptr;
    skipping_ = false;
  }

 private:
  std::string Path(const char* name) const {
    std::string p;
    for (const std::string& s : path_) p += s + ".";
    return p + (name ? name : "");
  }
  std::vector<std::string> path_;
  // Points into lists between BeginList and EndList, so that entry must not be erased meanwhile.
  const std::vector<std::string>* list_ = nullptr;
  size_t next_ = 0;
  bool skipping_ = false;
};

TEST_F(MaterialTest, ReadFieldsNameMeshesAndMaterials) {
  MaterialLibrary::Global().Add(std::make_shared<Material>("Lit", "Plate"));
  GameObject* board = scene.CreateObject("Board");
  board->SetActive(false);  // as a loader builds it: nothing wakes until the tree is complete
  auto* filter = board->AddComponent<MeshFilter>();
  auto* renderer = board->AddComponent<MeshRenderer>();
  StubReader fields;
  fields.strings["mesh.kind"] = "box";
  fields.vectors["mesh.size"] = {2, 0.2f, 1};
  fields.lists["materials"] = {"Plate", "Missing"};
  fields.floats["sortingOrder"] = 2;
  filter->Reflect(fields);
  renderer->Reflect(fields);
  EXPECT_NEAR(filter->sharedMesh()->bounds.size().x, 2.0f, 1e-5f);
  ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
  EXPECT_EQ(renderer->sharedMaterials()[0], MaterialLibrary::Global().Find("Plate"));
  // An unknown name still takes up its slot as null, so the materials after it would keep their
  // index.
  EXPECT_EQ(renderer->sharedMaterials()[1], nullptr);
  EXPECT_EQ(renderer->sortingOrder, 2);

  // The capture begins after the fields are read, so the single error counted comes from
  // activating the object. It has to name both the object and the material that was not found.
  LogCapture log;
  board->SetActive(true);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Board"), std::string::npos);
  EXPECT_NE(log.errors[0].find("\"Missing\""), std::string::npos);
}

TEST_F(MaterialTest, AnUnknownMeshKindIsLoggedWithTheObjectWhenFirstDrawn) {
  GameObject* post = scene.CreateObject("Post");
  auto* filter = post->AddComponent<MeshFilter>();
  post->AddComponent<MeshRenderer>()->SetSharedMaterial(Unlit({1, 1, 1, 1}));
  StubReader fields;
  fields.strings["mesh.kind"] = "cylindre";
  filter->Reflect(fields);
  // The mesh is needed only once something is drawn, and that takes a camera. The capture starts
  // after Reflect, so the error counted belongs to the two frames.
  MakeCamera({0, 0, -10});
  LogCapture log;
  Frame();
  Frame();
  ASSERT_EQ(log.errors.size(), 1u) << "once, not every frame";
  EXPECT_NE(log.errors[0].find("/Post"), std::string::npos);
  EXPECT_NE(log.errors[0].find("\"cylindre\""), std::string::npos);
}

}  // namespace
}  // namespace render_test
