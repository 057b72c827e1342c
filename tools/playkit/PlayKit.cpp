#include "tools/playkit/PlayKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/assets/AssetError.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/ConfigAssets.h"
#include "frame/FuncManager.h"
#include "app/GameComponents.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/LevelTemplate.h"
#include "puzzle/Pedestal.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"

namespace playkit {

namespace {

constexpr const char* kGameScene = "GameScene";
constexpr const char* kMaterials = "config/materials.json";

// Whether the bottle row has come to rest: every open place holds a bottle that takes bands (none
// breaking or sliding in), unless the queue is used up. Bands still flying to a bottle or a slot
// do not matter to the next tap: their places are promised already.
bool BottlesAtRest(LevelMessage& level) {
  ReceiveLinkObjMgr* row = level.ReceiveLinkObjMgr();
  if (!row) return true;
  for (ReceiveObjPos* place : row->currentReceiveObjPosList) {
    ReceiveLinkObj* bottle = place ? place->CurrentReceiveObj.get() : nullptr;
    if (!bottle) {
      if (!row->colorList.empty()) return false;
      continue;
    }
    if (!bottle->CanReceive() || bottle->IsLeaving()) return false;
  }
  return true;
}

// Nothing moves any more: every tapped band has slid off, every copy has landed.
bool AllAtRest(LevelMessage& level) {
  if (!BottlesAtRest(level)) return false;
  RingManager* board = level.RingManager();
  if (!board) return true;
  // A tapped band leaves the list at once; the count drops only when it has slid off.
  const auto listed = std::count_if(board->rings.begin(), board->rings.end(), [](const auto& r) { return r.get(); });
  if (board->TotalRingCount() != static_cast<int>(listed)) return false;
  ReceiveLinkObjMgr* row = level.ReceiveLinkObjMgr();
  if (row)
    for (ReceiveObjPos* place : row->currentReceiveObjPosList)
      if (ReceiveLinkObj* bottle = place ? place->CurrentReceiveObj.get() : nullptr)
        if (bottle->dataCount != bottle->aniCount) return false;
  return true;
}

// While a wait runs nothing looks at the pictures: the cameras draw no layer, which saves most of
// a headless frame. Taps run with the cameras as they were.
class UndrawnFrames {
 public:
  UndrawnFrames() {
    for (engine::Camera* cam : engine::Camera::allCameras()) {
      saved_.push_back({cam, cam->cullingMask});
      cam->cullingMask = 0;
    }
  }
  ~UndrawnFrames() {
    for (auto& [cam, mask] : saved_) cam->cullingMask = mask;
  }
  UndrawnFrames(const UndrawnFrames&) = delete;
  UndrawnFrames& operator=(const UndrawnFrames&) = delete;

 private:
  std::vector<std::pair<engine::Camera*, int>> saved_;
};

}  // namespace

PlayKit::PlayKit() {
  GameManager::gameState = GameState::Ready;
  RegisterGameComponents(engine::ComponentRegistry::Global());
  engine::PlayerStore::Install(engine::Database::kInMemory);
  engine::Platform& platform = engine::EngineSystems::Install(std::make_unique<engine::NullPlatform>());
  // The material library outlives runtimes: read once per process.
  static const bool materials = (ConfigAssets::LoadMaterials(kMaterials, &platform.graphics()), true);
  (void)materials;
  try {
    engine::SceneManager::LoadScene(kGameScene);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("cannot load the game scene: ") + e.what());
  }
  Frames(3);
}

PlayKit::~PlayKit() { GameManager::gameState = GameState::Ready; }

void PlayKit::Load(const std::string& templatePath, unsigned seed) {
  // The level manager logs a template's fault and goes on; asked first, the loader names it.
  if (std::find(checked_.begin(), checked_.end(), templatePath) == checked_.end()) {
    try {
      LevelTemplate::Load(templatePath);
    } catch (const engine::AssetError& e) {
      throw std::runtime_error(e.what());
    }
    checked_.push_back(templatePath);
  }
  auto& levels = FuncManager::GetManager<LevelManager>();
  levels.levelList = {templatePath};
  levels.maxLevelCount = 1;
  levels.checkTemplates = true;
  GlobalModelMgr::Instance()->GlobalModel().CurrentParentLevelNum().SetValue(1);
  engine::Random::InitState(seed);
  if (!levels.LoadLevel()) throw std::runtime_error(templatePath + ": the level manager did not load it");
  GameManager* game = GameManager::Instance();
  if (!game) throw std::runtime_error("no GameManager in the game scene");
  game->ChangeGameState(GameState::Playing);
  allBands_.clear();
  for (const auto& r : Level().RingManager()->rings)
    if (r) allBands_.push_back(r.get());
  // Posts take their first frame; contacts at shared spots are found.
  UndrawnFrames undrawn;
  Frames(3);
}

void PlayKit::Frames(int n) { runtime_.RunFrames(n, kFrameTime); }

void PlayKit::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f))); }

bool PlayKit::WaitForBottles(float maxSeconds) {
  UndrawnFrames undrawn;
  for (float t = 0.0f; t < maxSeconds; t += kWaitFrameTime) {
    if (State() != GameState::Playing || BottlesAtRest(Level())) return true;
    runtime_.RunFrames(1, kWaitFrameTime);
  }
  return false;
}

bool PlayKit::WaitForRest(float maxSeconds) {
  UndrawnFrames undrawn;
  for (float t = 0.0f; t < maxSeconds; t += kWaitFrameTime) {
    if (AllAtRest(Level())) return true;
    runtime_.RunFrames(1, kWaitFrameTime);
  }
  return false;
}

glm::vec2 PlayKit::ScreenOf(const glm::vec3& world) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) throw std::runtime_error("the game scene has no main camera");
  return glm::vec2(cam->WorldToScreenPoint(world));
}

void PlayKit::TapAt(const glm::vec3& world) {
  const glm::vec2 at = ScreenOf(world);
  engine::Input::QueuePointer({engine::PointerPhase::Down, at});
  Frames(1);
  engine::Input::QueuePointer({engine::PointerPhase::Up, at});
  Frames(1);
}

void PlayKit::TapPost(Pedestal& post) {
  engine::CapsuleCollider* capsule = post.Capsule();
  TapAt(post.transform().TransformPoint(capsule ? capsule->center() : glm::vec3(0.0f, 0.3f, 0.0f)));
}

GameState PlayKit::State() const { return GameManager::gameState; }

LevelMessage& PlayKit::Level() const {
  auto* level = dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage());
  if (!level) throw std::runtime_error("no level loaded");
  return *level;
}

std::vector<Ring*> PlayKit::BoardBands() const {
  std::vector<Ring*> out;
  for (const auto& r : Level().RingManager()->rings)
    if (r) out.push_back(r.get());
  return out;
}

bool PlayKit::Tappable(const Pedestal& post) {
  if (!post.gameObject().activeInHierarchy() || post.isCollider) return false;
  const engine::CapsuleCollider* c = post.Capsule();
  return c && c->enabled();
}

}  // namespace playkit
