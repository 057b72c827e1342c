#include "tests/support/puzzle/LevelHarness.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/render/Camera.h"
#include "puzzle/DragBox.h"
#include "services/VibratorManager.h"
#include "puzzle/Pedestal.h"
#include "puzzle/RingAni.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "puzzle/BandSpec.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace puzzle_test {

namespace {

// Writes below RINGSORT_BUILD_DIR when that is set, else below the system's temporary directory.
// The stream closes on return, so the file is complete before Load reads it.
std::string WriteTemplate(const engine::Json& doc) {
  static std::atomic<int> counter{0};
  const char* build = std::getenv("RINGSORT_BUILD_DIR");
  std::filesystem::path dir = std::filesystem::path(build ? build : std::filesystem::temp_directory_path().string()) /
                              "harness-levels";
  std::filesystem::create_directories(dir);
  // Unique per process and harness: the template library caches by path.
  std::filesystem::path file =
      dir / ("level-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json");
  std::ofstream out(file);
  out << doc.dump(1);
  if (!out) throw std::runtime_error("LevelHarness: cannot write " + file.string());
  return file.string();
}

}  // namespace

// The bands run along x from -1 to 1 and lie 0.3 apart in z: band 0 at -1.5, band 5 at 0, band 10
// at 1.5.
engine::Json FixtureLevel(int bands, int startSlotCount, int bottleCount, int startBottleCount) {
  engine::Json list = engine::Json::array();
  for (int i = 0; i < bands; ++i) {
    const float z = -1.5f + 0.3f * static_cast<float>(i);
    list.push_back(Band("Ring" + std::to_string(i), {-1, 0, z}, {1, 0, z}));
  }
  engine::Json doc = LevelDoc({{{"name", "Layer0"}, {"children", list}}}, {Plate("Board", {0, 0}, {3, 4})});
  // Relies on LevelDoc putting the component that holds LevelData first in the root's list.
  doc["components"][0]["LevelData"] = {
      {"startSlotCount", startSlotCount}, {"bottleCount", bottleCount}, {"startBottleCount", startBottleCount}};
  return doc;
}

LevelHarness::LevelHarness(const std::string& templatePath, unsigned seed, bool checked)
    : game(std::make_unique<engine::NullPlatform>()) {
  Load(templatePath, seed, checked);
}

LevelHarness::LevelHarness(const engine::Json& templateDoc, unsigned seed, bool checked)
    : game(std::make_unique<engine::NullPlatform>()), writtenFile_(WriteTemplate(templateDoc)) {
  Load(writtenFile_, seed, checked);
}

LevelHarness::~LevelHarness() {
  // Empty when the caller passed a path; that file is the caller's and stays.
  if (writtenFile_.empty()) return;
  // The error_code overload reports a failure instead of throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove(writtenFile_, ignored);
}

// The vibrator cast holds because both constructors install a NullPlatform. Component types,
// materials, the seed, the palette and the pools are all in place before Start wakes the scene,
// and the level is loaded only after that.
void LevelHarness::Load(const std::string& templatePath, unsigned seed, bool checked) {
  // The null platform records what it is asked to vibrate.
  vibrator = static_cast<engine::RecordingVibrator*>(&engine::Platform::Current()->vibrator());
  test_support::RegisterFloorsThroughPuzzle();
  DefineShippedMaterials();
  engine::Random::InitState(seed);
  // The shipped palette, so the level's colours are drawn as in the game.
  for (GlobalModelMgr* models : game.scene->FindObjectsOfType<GlobalModelMgr>(true)) {
    models->globalDataConfig = GlobalModelMgr::kDefaultGlobalDataConfig;
    // The game scene's stretch scale.
    models->ringMaxLength = 0.08f;
  }
  AddPuzzlePools(game.runtime, *game.scene);
  // Replaces the whole list, so this template is the only level there is.
  game.levelManager->levelList = {templatePath};
  game.levelManager->checkTemplates = checked;
  game.Start();
  if (!checked)
    for (BandSpec* band : engine::TemplateLibrary::Of(game.runtime).Get(templatePath).GetComponentsInChildren<BandSpec>(true))
      band->Expand();
  // In the unchecked case the bands were expanded in the library's own template just above, so the
  // level loaded here already has them.
  if (!game.levelManager->LoadLevel()) throw std::runtime_error("LevelHarness: cannot load " + templatePath);
  Frames(1);
}

void LevelHarness::Frames(int n) { game.runtime.RunFrames(n, kFrameTime); }

// Rounds up, so 0.51 s (30.6 frames) runs 31. The small tolerance keeps a quotient a hair over a
// whole number, such as 54.00001 for 0.9 s, from costing an extra frame.
void LevelHarness::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f))); }

void LevelHarness::Play() { game.gameManager->ChangeGameState(GameState::Playing); }

Ring* LevelHarness::NewCopy(ColorType color) {
  engine::GameObject* go = game.scene->CreateObject("RemoveRing", &Level().transform());
  Ring* copy = go->AddComponent<Ring>();
  copy->ColorType = color;
  return copy;
}

// When no slot is given the copy is left untouched and the caller decides what becomes of it.
// Otherwise slot and copy are linked both ways.
Slot* LevelHarness::ToSlot(Ring* copy) {
  Slot* slot = Slots().GetSlot(copy);
  if (!slot) return nullptr;
  slot->Ring = copy;
  copy->SetCurrentSlot(slot);
  copy->slot = slot;
  copy->ringDeformCompleted = true;
  // Parent first: the local position set next is relative to the slot.
  copy->transform().SetParent(&slot->transform(), false);
  copy->transform().SetLocalPosition(slot->LinkPos ? slot->LinkPos->localPosition() : glm::vec3(0.0f));
  return slot;
}

void LevelHarness::ToBottle(Ring* copy, ReceiveLinkObj* bottle) {
  Promise(copy, bottle);
  Land(copy, bottle);
}

void LevelHarness::Promise(Ring* copy, ReceiveLinkObj* bottle) {
  // The count rises here, before the copy has a seat. Land does not raise it, so each landing
  // needs its own promise first.
  ++bottle->dataCount;
  copy->receiveLinkObj = bottle;
}

// Takes the next seat, and throws when the bottle has none left. The copy must sit on the seat
// before the bottle's own steps run, with CheckFull last so that it sees the new ring.
void LevelHarness::Land(Ring* copy, ReceiveLinkObj* bottle) {
  copy->ringDeformCompleted = true;
  engine::Transform* seat = bottle->GetRingPos();
  if (!seat) throw std::logic_error("LevelHarness::ToBottle: the bottle has no free seat");
  copy->transform().SetParent(seat, false);
  copy->transform().SetLocalPosition(glm::vec3(0.0f));
  bottle->ResetPos();
  bottle->SetBlendShapeWeight(0.0f, nullptr);
  bottle->CheckFull();
}

bool LevelHarness::Free(Ring* band) {
  Ring* copy = NewCopy(band->ColorType);
  // A matching bottle comes first; the slots are tried only when there is none.
  if (ReceiveLinkObj* bottle = Bottles().CheckHasMatchReceiveObj(band->ColorType)) {
    band->gameObject().SetActive(false);
    BandLeavesBoard();
    ToBottle(copy, bottle);
    return true;
  }
  // Refused: the band stays active and the board count unchanged, and only the unused copy is
  // hidden. That is why the slot is asked before the band leaves.
  if (!ToSlot(copy)) {
    copy->gameObject().SetActive(false);
    return false;
  }
  band->gameObject().SetActive(false);
  BandLeavesBoard();
  return true;
}

void LevelHarness::InstallPointer() {
  VibratorManager::SetVibratorEnable(true);
  // The game scene's camera over the level.
  engine::GameObject* cam = game.scene->CreateObject("Main Camera");
  // ScreenOf finds the camera through Camera::main(), which goes by this tag.
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(glm::vec3(0.0f, 18.0f, -8.5f));
  cam->transform().SetEulerAngles(glm::vec3(64.0f, 0.0f, 0.0f));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 50.0f;
  Frames(1);
}

// Drops the depth and keeps the pixel position. The camera is looked up on each call.
glm::vec2 LevelHarness::ScreenOf(const glm::vec3& world) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) throw std::logic_error("LevelHarness: InstallPointer first");
  return glm::vec2(cam->WorldToScreenPoint(world));
}

// The screen point is worked out once, so the release lands where the press did even if the target
// moves in between. Each event gets a frame of its own to be handled in.
void LevelHarness::TapAt(const glm::vec3& world) {
  const glm::vec2 at = ScreenOf(world);
  engine::Input::QueuePointer({engine::PointerPhase::Down, at});
  Frames(1);
  engine::Input::QueuePointer({engine::PointerPhase::Up, at});
  Frames(1);
}

void LevelHarness::TapPost(Pedestal* post) {
  engine::CapsuleCollider* capsule = post->Capsule();
  // The capsule's centre is in the post's local space. Without a capsule the tap goes 0.3 above
  // the post's origin.
  TapAt(post->transform().TransformPoint(capsule ? capsule->center() : glm::vec3(0.0f, 0.3f, 0.0f)));
}

void LevelHarness::Press(const glm::vec3& world) {
  engine::Input::QueuePointer({engine::PointerPhase::Down, ScreenOf(world)});
  Frames(1);
}

void LevelHarness::MoveTo(const glm::vec3& world) {
  engine::Input::QueuePointer({engine::PointerPhase::Move, ScreenOf(world)});
  Frames(1);
}

void LevelHarness::Release(const glm::vec3& world) {
  engine::Input::QueuePointer({engine::PointerPhase::Up, ScreenOf(world)});
  Frames(1);
}

// The start is read once, before the handle moves. With 4 steps the pointer passes 1/4, 1/2, 3/4
// and the end point, so the drag takes 6 frames with press and release. With 0 steps it presses
// and then releases at `to`.
void LevelHarness::Drag(DragBox* handle, const glm::vec3& to, int steps) {
  const glm::vec3 from = handle->transform().position();
  Press(from);
  for (int i = 1; i <= steps; ++i) MoveTo(glm::mix(from, to, float(i) / float(steps)));
  Release(to);
}

std::vector<Ring*> LevelHarness::BoardBands() const {
  std::vector<Ring*> out;
  // Entries whose band is gone read as null and are skipped.
  for (const auto& r : Board().rings)
    if (r) out.push_back(r.get());
  return out;
}

// Searches in list order, head before end, and returns the first post that passes, so the same
// board gives the same answer.
Pedestal* LevelHarness::FreePost() const {
  for (Ring* band : BoardBands()) {
    RingAni* ani = band->ringAni.get();
    // Passes over bands without a RingAni, with `isEnble` set or already leaving.
    if (!ani || ani->isEnble || ani->IsLeaving()) continue;
    for (Pedestal* post : {ani->pedestalHead.get(), ani->pedestalEnd.get()}) {
      if (!post || !post->gameObject().activeInHierarchy() || post->isCollider) continue;
      engine::CapsuleCollider* c = post->Capsule();
      if (!c || !c->enabled()) continue;
      // The occlusion test comes last, for posts that could take a tap at all.
      if (!post->IsOcclusionDetection()) return post;
    }
  }
  return nullptr;
}

// Needs InstallPointer, and Play before it: in any state but Playing no tap is made and 0 is
// returned. The result counts taps, not bands freed.
int LevelHarness::TapFreeBandsUntilEnd(int maxTaps) {
  int taps = 0;
  while (taps < maxTaps && State() == GameState::Playing) {
    Pedestal* post = FreePost();
    // Ends the run with the game still in play when every remaining post is blocked.
    if (!post) break;
    TapPost(post);
    ++taps;
    // The stretch, the slide off the posts and the flight.
    Seconds(0.9f);
  }
  // Let the last bottle break and the end calls run.
  Seconds(2.0f);
  return taps;
}

void LevelHarness::BandLeavesBoard() { Board().SetTotalRingCount(Board().TotalRingCount() - 1); }

// Read from a static, so it is the state of the process and not of this harness alone.
GameState LevelHarness::State() const { return GameManager::gameState; }

LevelMessage& LevelHarness::Level() const {
  // The cast gives null both when no level is loaded and when its root is of another type; both
  // throw. The accessors below go through here and throw likewise.
  auto* level = dynamic_cast<LevelMessage*>(game.levelManager->CurrentLevelMessage());
  if (!level) throw std::logic_error("LevelHarness: no level loaded");
  return *level;
}

SlotMgr& LevelHarness::Slots() const { return *Level().SlotMgr(); }
BufferMgr& LevelHarness::Buffer() const { return *Level().BufferMgr(); }
ReceiveLinkObjMgr& LevelHarness::Bottles() const { return *Level().ReceiveLinkObjMgr(); }
RingManager& LevelHarness::Board() const { return *Level().RingManager(); }
int LevelHarness::TotalRingCount() const { return Board().TotalRingCount(); }

// An open place without a bottle is left out, so the list can be shorter than the number of open
// places.
std::vector<ReceiveLinkObj*> LevelHarness::OpenBottles() const {
  std::vector<ReceiveLinkObj*> out;
  for (ReceiveObjPos* place : Bottles().totalReceiveObjPosList)
    if (place && Bottles().IsOpen(place) && place->CurrentReceiveObj) out.push_back(place->CurrentReceiveObj.get());
  return out;
}

// A copy: colours drawn later do not change it.
std::vector<ColorType> LevelHarness::Queue() const { return Bottles().colorList; }

// Idle slots stay in as null, so index i is slot i, matching SlotXs.
std::vector<Ring*> LevelHarness::SlotContents() const {
  std::vector<Ring*> out;
  for (Slot* slot : Slots().TotalSlotList()) out.push_back(slot->Ring.get());
  return out;
}

// Local x, relative to each slot's parent and not to the world.
std::vector<float> LevelHarness::SlotXs() const {
  std::vector<float> out;
  for (Slot* slot : Slots().TotalSlotList()) out.push_back(slot->transform().localPosition().x);
  return out;
}

}  // namespace puzzle_test
