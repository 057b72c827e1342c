#pragma once
// Rejects a level template that the level set-up cannot turn into a playable level.
#include <string>

namespace engine {
class GameObject;
}

class LevelTemplateCheck {
 public:
  LevelTemplateCheck() = delete;
  // AssetError naming `file`, the object and what is wrong: bands not a positive multiple of
  // three, one preset colour list without the other, a preset of the wrong length or with an
  // index outside 0..8, more than 44 bands without six ratios summing to at most 1, a missing
  // anchor or RingManager, an object on layer 16, a band the placement rays would miss, or
  // level data without a slot or an open bottle place.
  static void Check(engine::GameObject& templateRoot, const std::string& file);
};
