#pragma once
// Layers by name and masks of layers (bit n stands for layer n). The names come from one table
// for the whole program; the defaults are the game's, and configuration may rename layers.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  int value = 0;

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}  // NOLINT: a mask reads as its bits, as game code expects
  operator int() const { return value; }

  // -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one outside 0..31.
  static const std::string& LayerToName(int layer);
  // The mask of the named layers; an unknown name adds nothing and logs a warning.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  // Renames a layer (an empty name clears it). Throws std::invalid_argument for a layer outside
  // 0..31 or a name another layer already has.
  static void SetLayerName(int layer, std::string name);
  // Back to the default table.
  static void ResetLayerNames();
};

}  // namespace engine
