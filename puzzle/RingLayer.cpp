/*
 * Tracks the bands still left in one layer and, through the global RemoveRingEvent, tells the
 * RingManager to reveal another layer once the count drops to two. Init has to run first, since it
 * fills the list and registers the handler.
 */
#include "puzzle/RingLayer.h"

#include <algorithm>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"

void RingLayer::Init(::RingManager* manager) {
  ringManager.reset(manager);
  rings = GetComponentsInChildren<Ring>();
  engine::TypeEventSystem::Global()
      .Register<RemoveRingEvent>([this](const RemoveRingEvent& e) { RemoveRing(e); })
      .UnRegisterWhenGameObjectDestroyed(&gameObject());
}

void RingLayer::RemoveRing(const RemoveRingEvent& e) {
  auto it = std::find(rings.begin(), rings.end(), e.ring);
  if (it == rings.end()) return;
  rings.erase(it);
  // The test is for equality, so going from 3 to 2 asks for a layer, while going on to 1 and 0
  // does not ask again.
  if (rings.size() == 2 && ringManager) ringManager->ShowNextLayer();
}
