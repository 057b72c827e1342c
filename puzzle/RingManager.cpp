/*
 * Gathers the level's bands, sets each up and prepares the child objects as layers that report
 * back here. ShowNextLayer then walks through the children by index, driven by RingLayer.
 */
#include "puzzle/RingManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "puzzle/Ring.h"
#include "puzzle/RingLayer.h"

void RingManager::StartInitRing() {
  // currentLayer is the index of the next child to reveal, so with showMaxLayer at 3 the first
  // reveal is child 3, the fourth.
  currentLayer = showMaxLayer;
  rings.clear();
  for (Ring* ring : GetComponentsInChildren<Ring>()) rings.emplace_back(ring);
  ringLayers = GetComponentsInChildren<RingLayer>();
  SetTotalRingCount(static_cast<int>(rings.size()));
  for (auto& ring : rings)
    if (ring) ring->Init();
  engine::Log::Info("成功为" + std::to_string(rings.size()) + "个皮绳创建了碰撞体和底座");
  for (engine::Transform* child : transform().children()) {
    RingLayer* layer = child->gameObject().GetComponent<RingLayer>();
    if (!layer) layer = child->gameObject().AddComponent<RingLayer>();
    layer->Init(this);
    child->gameObject().SetActive(true);
  }
}

void RingManager::ShowNextLayer() {
  // With five children and a start at 3, two calls reveal children 3 and 4; later calls do
  // nothing.
  if (currentLayer < transform().childCount()) {
    transform().GetChild(currentLayer)->gameObject().SetActive(true);
    ++currentLayer;
  }
}

void RingManager::AddRing(Ring* ring) {
  auto it = std::find_if(rings.begin(), rings.end(), [ring](const auto& r) { return r.get() == ring; });
  if (it == rings.end()) rings.emplace_back(ring);
}

// This leaves the total count alone. SlotMgr reads TotalRingCount to decide that a level is
// completed, so whoever takes a band out must also lower that count with SetTotalRingCount.
void RingManager::RemoveRing(Ring* ring) {
  auto it = std::find_if(rings.begin(), rings.end(), [ring](const auto& r) { return r.get() == ring; });
  if (it != rings.end()) rings.erase(it);
}
