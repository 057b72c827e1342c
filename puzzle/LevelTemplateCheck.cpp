/*
 * Vets a level template and throws AssetError at the first fault it meets, so a template gets
 * through only when every check holds. Check goes from the root component through anchors and
 * layers to the band count, then uses that count to judge the colour lists and ratios. The bands
 * themselves come last: each model is baked and cooked, and the placement rays are cast against
 * it.
 */
#include "puzzle/LevelTemplateCheck.h"

#include <numeric>

#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CookedMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"

namespace {

void FindLayer16(engine::GameObject& go, const std::string& file) {
  if (go.layer() == NameCode::Layer16)
    throw engine::AssetError(file, go.Path(), "layer 16 is kept for the band placement rays");
  for (engine::Transform* child : go.transform().children()) FindLayer16(child->gameObject(), file);
}

// Whether a placement ray of the set-up would meet the model (front faces, as the physics does).
bool RayHits(const engine::CookedMesh& cooked, engine::Transform& model, float back, float sign) {
  // The start lies `back` units behind the model's position along its right axis, and `sign` turns
  // only the direction: +1 sends the ray across the position, -1 sends it further away. Both are
  // taken into the model's local space to meet the cooked mesh.
  const glm::vec3 p = model.position();
  const glm::vec3 r = model.right();
  const glm::vec3 origin = model.InverseTransformPoint(p - back * r);
  const glm::vec3 dir = model.InverseTransformDirection(sign * r);
  engine::ShapeHit hit;
  return cooked.Raycast(origin, dir, 100.0f, hit);
}

void CheckBand(Ring& ring, const std::string& file) {
  RingAni* ani = ring.GetComponentInChildren<RingAni>();
  if (!ani) throw engine::AssetError(file, ring.gameObject().Path(), "the band has no RingAni model");
  const std::string place = ani->gameObject().Path();
  auto* skinned = ani->GetComponent<engine::SkinnedMeshRenderer>();
  if (!skinned) throw engine::AssetError(file, place, "the band model has no SkinnedMeshRenderer");
  if (!ani->GetComponent<engine::MeshCollider>())
    throw engine::AssetError(file, place, "the band model has no MeshCollider");
  if (skinned->blendShapeCount() < 3)
    throw engine::AssetError(file, place, "the band mesh needs three blend shapes (stretch end, stretch head, squeeze)");
  engine::Mesh baked;
  // The mesh is baked and cooked into local objects, so both are gone when the check of this band
  // ends.
  skinned->BakeMesh(baked);
  engine::CookedMesh cooked;
  const std::string error = cooked.Cook(baked);
  if (!error.empty()) throw engine::AssetError(file, place, "the band mesh: " + error);
  engine::Transform& t = ani->transform();
  if (!RayHits(cooked, t, 0.04f, 1.0f))
    throw engine::AssetError(file, place, "the placement rays miss the band's head end: no head handle or post");
  // Both start distances, 0.04 and 0.08, have to hit on this side; one alone is not enough.
  if (!RayHits(cooked, t, 0.04f, -1.0f) || !RayHits(cooked, t, 0.08f, -1.0f))
    throw engine::AssetError(file, place, "the placement rays miss the band's end side: no end handle or post");
}

// The length must match `expected` exactly. The range 0..8 fits a palette of nine colours;
// GetColorType would turn a larger index into Red.
void CheckIndexes(const std::vector<int>& list, const char* name, size_t expected, const std::string& file,
                  const std::string& place) {
  if (list.size() != expected)
    throw engine::AssetError(file, place + "." + name,
                             "holds " + std::to_string(list.size()) + " colour indexes, expected " +
                                 std::to_string(expected));
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] < 0 || list[i] > 8)
      throw engine::AssetError(file, place + "." + name + "[" + std::to_string(i) + "]",
                               "colour index " + std::to_string(list[i]) + " is outside 0..8");
}

}  // namespace

void LevelTemplateCheck::Check(engine::GameObject& root, const std::string& file) {
  LevelMessage* message = root.GetComponent<LevelMessage>();
  if (!message) throw engine::AssetError(file, root.Path(), "the root has no LevelMessage");
  const std::string place = root.Path() + ".LevelMessage";
  message->LevelData.Validate(file, place + ".LevelData");

  engine::Transform* top = &root.transform();
  // The camera anchor is not demanded, although Init looks for it too.
  for (const std::string* anchor :
       {&NameCode::ObjSlotStartPoint, &NameCode::ObjReceiveLinkObjPoint, &NameCode::ObjBufferStorePoint})
    if (!SearchUtils::LFirstOrDefault<engine::Transform>(top, *anchor))
      throw engine::AssetError(file, root.Path(), "no active anchor \"" + *anchor + "\"");

  FindLayer16(root, file);

  RingManager* manager = root.GetComponentInChildren<RingManager>();
  if (!manager) throw engine::AssetError(file, root.Path(), "no RingManager");
  const std::vector<Ring*> rings = manager->GetComponentsInChildren<Ring>();
  const size_t n = rings.size();
  // GetRdmColor gives three bands to each bottle, so a remainder would leave bands without a
  // colour index.
  if (n == 0 || n % 3 != 0)
    throw engine::AssetError(file, manager->gameObject().Path(),
                             std::to_string(n) + " bands: the count must be a positive multiple of three");

  // Init deals colours only when both lists are empty, so a lone preset would leave the other list
  // empty.
  const bool presetBands = !message->rdmList.empty();
  const bool presetBottles = !message->waitingboxList.empty();
  if (presetBands != presetBottles)
    throw engine::AssetError(file, place,
                             "rdmList and waitingboxList must be preset together (only " +
                                 std::string(presetBands ? "rdmList" : "waitingboxList") + " is)");
  if (presetBands) {
    // For 48 bands that means 48 band indexes and 16 bottle indexes.
    CheckIndexes(message->rdmList, "rdmList", n, file, place);
    CheckIndexes(message->waitingboxList, "waitingboxList", n / 3, file, place);
  }

  if (static_cast<int>(n) > LevelMessage::kFixedCycleMaxBands && !presetBands) {
    if (message->coeList.size() != 6)
      throw engine::AssetError(file, place + ".coeList",
                               std::to_string(n) + " bands need exactly six ratios, found " +
                                   std::to_string(message->coeList.size()));
    // A sum above 1 could deal too many bottles: six ratios of 0.25 with 48 bands give 4 each, 24
    // in place of 16. The small margin below allows for float rounding.
    const float sum = std::accumulate(message->coeList.begin(), message->coeList.end(), 0.0f);
    if (sum > 1.0f + 1e-5f)
      throw engine::AssetError(file, place + ".coeList", "the ratios sum to " + std::to_string(sum) + ", more than 1");
  }
  // GetRdmColor takes bottle indexes modulo this count, so a maximum of 9 keeps them within 0..8.
  // The value plays no part with more bands or with preset lists, and is not checked then.
  if (static_cast<int>(n) <= LevelMessage::kFixedCycleMaxBands && !presetBands &&
      (message->fixedColorCount < 1 || message->fixedColorCount > 9))
    throw engine::AssetError(file, place + ".fixedColorCount", "must lie in 1..9");

  for (Ring* ring : rings) CheckBand(*ring, file);
}
