#include "frame/GlobalData.h"

#include <bit>
#include <cstdint>

#include "engine/assets/AssetError.h"
#include "engine/render/MaterialLibrary.h"
#include "frame/GameEnumNames.h"

namespace {

constexpr int kColorTypeCount = 10;
using ColorSet = std::uint32_t;  // bit c: ColorType c

ColorSet Bit(ColorType c) {
  return ColorSet{1} << static_cast<int>(c);
}
int CountOf(ColorSet s) {
  return std::popcount(s);
}

std::string NamesOf(ColorSet s) {
  std::string out;
  for (int c = 0; c < kColorTypeCount; ++c)
    if (s & (ColorSet{1} << c)) {
      if (!out.empty()) out += ", ";
      out += GameEnumNames::NameOf(static_cast<ColorType>(c));
    }
  return out;
}

std::string Index(const char* list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// The colour sets one pass over `groups` can end with when it starts from `start`. Sets only
// grow along a pass, so the first set past `limit` colours is reported through `over` at once.
std::vector<ColorSet> PassEnds(const std::vector<ColorSet>& groups, ColorSet start, int limit,
                               ColorSet& over) {
  std::vector<ColorSet> current{start};
  for (ColorSet group : groups) {
    std::vector<bool> seen(ColorSet{1} << kColorTypeCount);
    std::vector<ColorSet> next;
    for (ColorSet set : current)
      for (int c = 0; c < kColorTypeCount; ++c) {
        if (!(group & (ColorSet{1} << c))) continue;
        const ColorSet grown = set | (ColorSet{1} << c);
        if (seen[grown]) continue;
        seen[grown] = true;
        if (CountOf(grown) > limit) {
          over = grown;
          return {};
        }
        next.push_back(grown);
      }
    current.swap(next);
  }
  return current;
}

// Empty when the draw ends for sure, else why it may not. The draw stops only between passes and
// only at exactly `need` colours; a set never shrinks, so it runs forever once a pass can end past
// `need`, or when the groups cannot give `need` colours at all. Otherwise every set short of
// `need` has a pass that adds a colour, and the draw ends with probability 1. Which colours a
// pass can add depends only on the set so far, not on the order of the groups, so walking the
// reachable sets (at most 2^10) decides it.
std::string DrawFault(const std::vector<ColorSet>& groups, int need) {
  ColorSet all = 0;
  for (ColorSet g : groups) all |= g;
  if (CountOf(all) < need)
    return "the groups hold " + std::to_string(CountOf(all)) + " distinct colours (" +
           NamesOf(all) + ") but a level draws " + std::to_string(need);
  std::vector<bool> reached(ColorSet{1} << kColorTypeCount);
  std::vector<ColorSet> open{0};
  reached[0] = true;
  while (!open.empty()) {
    const ColorSet set = open.back();
    open.pop_back();
    if (CountOf(set) == need) continue;  // the draw stops here
    ColorSet over = 0;
    const std::vector<ColorSet> ends = PassEnds(groups, set, need, over);
    if (over)
      return "a pass can end with more than " + std::to_string(need) + " colours (such as " +
             NamesOf(over) + "), and the draw would then never end; " + std::to_string(need) +
             " groups that share no colour always give exactly " + std::to_string(need);
    for (ColorSet end : ends)
      if (!reached[end]) {
        reached[end] = true;
        open.push_back(end);
      }
  }
  return {};
}

bool InUnitRange(const glm::vec4& c) {
  for (int i = 0; i < 4; ++i)
    if (!(c[i] >= 0.0f && c[i] <= 1.0f)) return false;
  return true;
}

std::shared_ptr<engine::Material> Resolve(const engine::MaterialLibrary& library,
                                          const std::string& file, const std::string& place,
                                          const std::string& name) {
  if (name.empty())
    throw engine::AssetError(file, place,
                             "no material named; expected a name from the material table");
  std::shared_ptr<engine::Material> material = library.Find(name);
  if (!material)
    throw engine::AssetError(
        file, place, "no material \"" + name + "\" in the material table (config/materials.json)");
  return material;
}

}  // namespace

const ColorTypeToColor* GlobalData::GetColorTypeToColor(ColorType colorType) const {
  for (const ColorTypeToColor& entry : colorTypeToColors)
    if (entry.ColorType == colorType) return &entry;
  return nullptr;
}

void GlobalData::Validate(const std::string& file) const {
  ColorSet listed = 0;
  for (size_t i = 0; i < colorTypeToColors.size(); ++i) {
    const ColorTypeToColor& entry = colorTypeToColors[i];
    const std::string at = Index("colorTypeToColors", i);
    if (!GameEnumNames::IsNamed(entry.ColorType))
      throw engine::AssetError(file, at + ".ColorType",
                               "unknown colour " + GameEnumNames::NameOf(entry.ColorType));
    if (listed & Bit(entry.ColorType))
      // Readers take the first entry, so a second one would never be seen.
      throw engine::AssetError(file, at + ".ColorType",
                               GameEnumNames::NameOf(entry.ColorType) + " has an entry already");
    listed |= Bit(entry.ColorType);
    if (!InUnitRange(entry.Color))
      throw engine::AssetError(file, at + ".Color", "colour components run from 0 to 1");
    if (!InUnitRange(entry.HighLightColor))
      throw engine::AssetError(file, at + ".HighLightColor", "colour components run from 0 to 1");
    for (size_t j = 0; j < i; ++j)
      if (colorTypeToColors[j].Color == entry.Color)
        throw engine::AssetError(file, at + ".Color",
                                 "the same colour as " + Index("colorTypeToColors", j) +
                                     "; bands of the two colours would look alike");
    if (entry.ReceiveObjMatNames.size() != 2)
      throw engine::AssetError(
          file, at + ".ReceiveObjMat",
          "a bottle takes 2 materials, not " + std::to_string(entry.ReceiveObjMatNames.size()));
  }
  const ColorSet every = (ColorSet{1} << kColorTypeCount) - 1;
  if (listed != every)
    throw engine::AssetError(file, "colorTypeToColors", "no entry for " + NamesOf(every & ~listed));

  std::vector<ColorSet> groups;
  for (size_t g = 0; g < randomColors.size(); ++g) {
    const std::vector<ColorType>& colors = randomColors[g].Colors;
    const std::string at = Index("randomColors", g) + ".Colors";
    if (colors.empty())
      throw engine::AssetError(file, at, "a group needs at least one colour to draw from");
    ColorSet group = 0;
    for (size_t c = 0; c < colors.size(); ++c) {
      const std::string place = at + "[" + std::to_string(c) + "]";
      if (!GameEnumNames::IsNamed(colors[c]))
        throw engine::AssetError(file, place, "unknown colour " + GameEnumNames::NameOf(colors[c]));
      if (group & Bit(colors[c]))
        throw engine::AssetError(
            file, place, GameEnumNames::NameOf(colors[c]) + " is listed twice in this group");
      group |= Bit(colors[c]);
    }
    groups.push_back(group);
  }
  if (std::string fault = DrawFault(groups, kLevelColorCount); !fault.empty())
    throw engine::AssetError(file, "randomColors", fault);
}

void GlobalData::ResolveMaterials(const std::string& file, const engine::MaterialLibrary& library) {
  for (size_t i = 0; i < colorTypeToColors.size(); ++i) {
    ColorTypeToColor& entry = colorTypeToColors[i];
    const std::string at = Index("colorTypeToColors", i);
    entry.RingMat = Resolve(library, file, at + ".RingMat", entry.RingMatName);
    entry.ReceiveObjMat.resize(entry.ReceiveObjMatNames.size());
    for (size_t m = 0; m < entry.ReceiveObjMatNames.size(); ++m)
      entry.ReceiveObjMat[m] =
          Resolve(library, file, at + ".ReceiveObjMat[" + std::to_string(m) + "]",
                  entry.ReceiveObjMatNames[m]);
  }
  lockMat = Resolve(library, file, "lockMat", lockMatName);
  boardMat = Resolve(library, file, "boardMat", boardMatName);
  boardOutlineMat = Resolve(library, file, "boardOutlineMat", boardOutlineMatName);
}
