#pragma once
// The colour palette: the look of every colour, the groups a level draws its colours from, and
// the materials of a pinned band and of the board.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "frame/ColorTypeToColor.h"
#include "frame/RandomColorList.h"

namespace engine {
class MaterialLibrary;
}

class GlobalData {
 public:
  // How many distinct colours a level draws from the groups.
  static constexpr int kLevelColorCount = 9;

  std::vector<ColorTypeToColor> colorTypeToColors;
  std::vector<RandomColorList> randomColors;
  // Filled from the names below by ResolveMaterials.
  std::shared_ptr<engine::Material> lockMat;
  std::shared_ptr<engine::Material> boardMat;
  std::shared_ptr<engine::Material> boardOutlineMat;

  // Material library names; documents write them under "lockMat", "boardMat", "boardOutlineMat".
  std::string lockMatName;
  std::string boardMatName;
  std::string boardOutlineMatName;

  const std::vector<ColorTypeToColor>& Colors() const { return colorTypeToColors; }
  const std::vector<RandomColorList>& RandomColors() const { return randomColors; }
  const std::shared_ptr<engine::Material>& LockMat() const { return lockMat; }
  const std::shared_ptr<engine::Material>& BoardMat() const { return boardMat; }
  const std::shared_ptr<engine::Material>& BoardOutlineMat() const { return boardOutlineMat; }

  // The first entry of that colour, the one every reader takes; null when there is none.
  const ColorTypeToColor* GetColorTypeToColor(ColorType colorType) const;

  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "colorTypeToColors", colorTypeToColors);
    engine::Visit(v, "randomColors", randomColors);
    engine::Visit(v, "lockMat", lockMatName);
    engine::Visit(v, "boardMat", boardMatName);
    engine::Visit(v, "boardOutlineMat", boardOutlineMatName);
  }

  // Every colour has exactly one entry, with colour components in 0..1, no two entries of the
  // same colour value and two bottle materials. Every group lists known colours, each once, and
  // the groups let the level's colour draw finish: it makes passes over the groups, taking one
  // colour of each unless already taken, until a pass ends with exactly nine, so the groups
  // must hold nine colours between them and no pass may end with more than nine. AssetError
  // naming `file` and the entry otherwise.
  void Validate(const std::string& file) const;

  // Points every material field at the library's material of its name; an empty or unknown
  // name is an AssetError naming `file` and the entry.
  void ResolveMaterials(const std::string& file, const engine::MaterialLibrary& library);
};
