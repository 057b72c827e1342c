#pragma once
// A bare game scene for the puzzle tests: the shipped palette and materials, the three pools a
// band's set-up takes from, and helpers to load level templates from text or from the assets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ConfigFile.h"
#include "tests/support/TestSupport.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/assets/Json.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/puzzle/RegisterFloors.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/LevelTemplate.h"

namespace puzzle_test {

using test_support::DefineShippedMaterials;
using test_support::LogTap;

// The pools a level's set-up and play take from, as in the game scene.
inline const std::vector<std::string>& PuzzlePoolTemplates() {
  static const std::vector<std::string> paths = {"prefabs/DragBox.json", "prefabs/Pedestal.json",
                                                 "prefabs/GlassBrokenVFX.json", "prefabs/Slot.json",
                                                 "prefabs/ReceiveLinkObjPos.json", "prefabs/ReceiveLinkObj.json",
                                                 "prefabs/BottleCrack.json", "prefabs/Water_blast_blue.json",
                                                 "prefabs/RemoveRing.json", "prefabs/StarExplosion.json"};
  return paths;
}

inline LPoolManager* AddPuzzlePools(engine::Runtime& runtime, engine::Scene& scene) {
  auto* pools = scene.CreateObject("LPoolManager")->AddComponent<LPoolManager>();
  for (const std::string& path : PuzzlePoolTemplates()) {
    Pool pool;
    pool.size = 4;
    pool.templateObj.reset(&engine::TemplateLibrary::Of(runtime).Get(path));
    pools->pools.push_back(pool);
  }
  return pools;
}

class PuzzleScene {
 public:
  PuzzleScene() {
    engine::EngineSystems::InstallWithoutPlatform();
    engine::PlayerStore::Install(engine::Database::kInMemory);
    test_support::RegisterFloorsThroughPuzzle();
    DefineShippedMaterials();
    engine::Random::InitState(7);
    scene = &runtime.CreateScene("PuzzleScene");
    models = scene->CreateObject("GlobalModelMgr")->AddComponent<GlobalModelMgr>();
    AddPuzzlePools(runtime, *scene);
    runtime.ActivateScene(*scene);
    runtime.Frame(1.0f / 60.0f);
  }

  // A template from document text, prepared as the level loader prepares it.
  engine::GameObject& Template(const engine::Json& doc, const std::string& file = "fixture.json") {
    engine::GameObject& root = engine::DocumentLoader::LoadTemplate(doc, file);
    LevelTemplate::Prepare(root, file);
    return root;
  }
  // An instance of `templ`, active and set up, with its first frame run.
  LevelMessage& Level(const engine::GameObject& templ) {
    engine::GameObject* level = scene->Instantiate(templ, nullptr, true);
    level->SetActive(true);
    auto* message = level->GetComponent<LevelMessage>();
    message->Init();
    runtime.Frame(1.0f / 60.0f);
    return *message;
  }

  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  GlobalModelMgr* models = nullptr;
};

// A band written compactly.
inline engine::Json Band(const std::string& name, std::vector<float> end, std::vector<float> head,
                         float height = 0.12f) {
  return {{"name", name},
          {"components",
           {{{"type", "Ring"}},
            {{"type", "BandSpec"}, {"end", end}, {"head", head}, {"height", height}}}}};
}

inline engine::Json Plate(const std::string& name, std::vector<float> centre, std::vector<float> size) {
  return {{"name", name},
          {"layer", 6},
          {"transform", {{"position", {centre[0], -0.05f, centre[1]}}}},
          {"components",
           {{{"type", "MeshFilter"}, {"mesh", {{"kind", "box"}, {"size", {size[0], 0.1f, size[1]}}}}},
            {{"type", "MeshRenderer"}, {"materials", {"BoardPlate", "BoardOutline"}}},
            {{"type", "BoxCollider"}, {"size", {size[0], 0.1f, size[1]}}}}}};
}

// A level root with the anchors, the plates and the band layers given.
inline engine::Json LevelDoc(engine::Json layers, engine::Json plates) {
  engine::Json message = {{"type", "LevelMessage"},
                          {"LevelData", {{"startSlotCount", 5}, {"bottleCount", 4}, {"startBottleCount", 2}}}};
  return {{"name", "FixtureLevel"},
          {"components", {message}},
          {"children",
           {{{"name", "SlotStartPoint"}, {"transform", {{"position", {0, 0, -3}}}}},
            {{"name", "ReceiveLinkObjPoint"}, {"transform", {{"position", {0, 0, 3}}}}},
            {{"name", "BufferStorePoint"}, {"transform", {{"position", {0, 0, -4}}}}},
            {{"name", "Boards"}, {"children", plates}},
            {{"name", "RingManager"}, {"components", {{{"type", "RingManager"}}}}, {"children", layers}}}}};
}

// Three parallel bands on one plate, each from x -1 to x 1.
inline engine::Json ThreeBandLevel() {
  engine::Json bands = engine::Json::array();
  for (int i = 0; i < 3; ++i)
    bands.push_back(Band("Ring" + std::to_string(i), {-1, 0, static_cast<float>(i) - 1}, {1, 0, static_cast<float>(i) - 1}));
  return LevelDoc({{{"name", "Layer0"}, {"children", bands}}}, {Plate("Board", {0, 0}, {3, 3})});
}

}  // namespace puzzle_test
