/*
 * Looks up layers by name in one table of 32 strings, where the position is the layer number and
 * an empty string marks an unnamed layer. NameToLayer is the search that GetMask and SetLayerName
 * build on. SetLayerName keeps names unique, so that search has at most one answer.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

Table DefaultTable() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  t[6] = "RingBoard";
  // The posts' and bands' layer carries the name the game's scenes gave it.
  t[13] = "L12";
  t[16] = "Layer16";
  return t;
}

Table& Names() {
  // Built at the first call, so code running during static initialisation elsewhere can already
  // use it.
  static Table table = DefaultTable();
  return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first unnamed layer, 3 in the default table.
  if (name.empty()) return -1;
  const Table& t = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (t[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kLayerCount) return none;
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Log::Warning("LayerMask.GetMask: no layer is named \"" + std::string(n) + "\"");
      continue;
    }
    // "Default" and "Water" give 1 | 16 = 17 with the default table.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0..31 (named \"" +
                                name + "\")");
  int holder = NameToLayer(name);
  // Giving a layer its own name again is allowed. An empty name finds no holder, so several layers
  // can be unnamed.
  if (holder >= 0 && holder != layer)
    throw std::invalid_argument("layer name \"" + name + "\" is already layer " +
                                std::to_string(holder) + ", cannot also name layer " +
                                std::to_string(layer));
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
  Names() = DefaultTable();
}

}  // namespace engine
