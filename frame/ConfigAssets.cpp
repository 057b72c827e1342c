/*
 * Reads the configuration documents into typed objects and refuses those that break the game's
 * rules. Each loader of game data registers the enum names, lets ConfigFile parse the document and
 * then checks the result, either through the type's own Validate or with the checks written out
 * here. The first fault found throws, so a caller gets a complete result or none. Small table
 * structs give the list documents their outer shape.
 */
#include "frame/ConfigAssets.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ConfigFile.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"
#include "frame/GameEnumNames.h"

namespace {

// Mirrors the document's top level, an object with a single list; only the list is handed to
// callers.
struct RewardMapTable {
  std::vector<RewardMap> rewardMaps;
  void Reflect(engine::FieldVisitor& v) { engine::Visit(v, "rewardMaps", rewardMaps); }
};

// The document shape of the album asset, so the album popup can read the same file.
struct AlbumTable {
  std::vector<CollectData> collectPanelDatas;
  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "collectPanelDatas", collectPanelDatas);
  }
};

// Builds the place shown in error messages, for example "rewardMaps[2]"; the index counts from 0.
std::string Index(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test must come first, as the subtraction would wrap around for a string shorter than
  // the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::shared_ptr<GlobalData> ConfigAssets::LoadPalette(const std::string& path,
                                                      const engine::MaterialLibrary& library) {
  GameEnumNames::Register();
  auto palette = std::make_shared<GlobalData>();
  engine::ConfigFile::LoadInto(path, *palette);
  palette->Validate(path);
  // Swaps material names for the library's materials, so the library has to be filled beforehand.
  // With the default library that means calling LoadMaterials first.
  palette->ResolveMaterials(path, library);
  return palette;
}

std::shared_ptr<MainPanelLevelData> ConfigAssets::LoadLevelPath(const std::string& path) {
  GameEnumNames::Register();
  auto levelPath = std::make_shared<MainPanelLevelData>();
  engine::ConfigFile::LoadInto(path, *levelPath);
  levelPath->Validate(path);
  return levelPath;
}

LevelData ConfigAssets::LoadLevelData(const std::string& path) {
  GameEnumNames::Register();
  LevelData data = engine::ConfigFile::Load<LevelData>(path);
  data.Validate(path);
  return data;
}

std::vector<RewardMap> ConfigAssets::LoadRewardMaps(const std::string& path) {
  GameEnumNames::Register();
  const auto table = engine::ConfigFile::Load<RewardMapTable>(path);
  // Stays false for an empty list too, so a document without entries is refused by the Money check
  // at the end.
  bool hasMoney = false;
  for (size_t i = 0; i < table.rewardMaps.size(); ++i) {
    const RewardMap& map = table.rewardMaps[i];
    const std::string at = Index("rewardMaps", i);
    if (!GameEnumNames::IsNamed(map.rewardType))
      throw engine::AssetError(path, at + ".rewardType",
                               "unknown reward type " + GameEnumNames::NameOf(map.rewardType));
    if (map.rewardType == RewardType::None)
      throw engine::AssetError(path, at + ".rewardType", "None is never shown; leave it out");
    // Comparing only with earlier entries finds each duplicate pair once and lets the message
    // blame the later entry.
    for (size_t j = 0; j < i; ++j)
      if (table.rewardMaps[j].rewardType == map.rewardType)
        // The lookup takes the first entry, so this one would never be shown.
        throw engine::AssetError(path, at + ".rewardType",
                                 GameEnumNames::NameOf(map.rewardType) +
                                     " has an icon already at " + Index("rewardMaps", j));
    CheckSprite(path, at + ".Icon", map.Icon);
    hasMoney |= map.rewardType == RewardType::Money;
  }
  if (!hasMoney)
    throw engine::AssetError(path, "rewardMaps", "no icon for Money, the reward the tiles pay");
  return table.rewardMaps;
}

std::vector<CollectData> ConfigAssets::LoadAlbums(const std::string& path) {
  GameEnumNames::Register();
  const auto table = engine::ConfigFile::Load<AlbumTable>(path);
  const auto& albums = table.collectPanelDatas;
  if (albums.empty()) throw engine::AssetError(path, "collectPanelDatas", "no album");
  for (size_t a = 0; a < albums.size(); ++a) {
    const CollectData& album = albums[a];
    const std::string at = Index("collectPanelDatas", a);
    if (!GameEnumNames::IsNamed(album.CollectType))
      throw engine::AssetError(path, at + ".CollectType",
                               "unknown album kind " + GameEnumNames::NameOf(album.CollectType));
    for (size_t b = 0; b < a; ++b)
      if (albums[b].CollectType == album.CollectType)
        // The kind's name is the album's save key: two albums would share one progress.
        throw engine::AssetError(path, at + ".CollectType",
                                 GameEnumNames::NameOf(album.CollectType) + " is the album at " +
                                     Index("collectPanelDatas", b) + " already");
    if (album.Title.empty())
      throw engine::AssetError(path, at + ".Title", "an album's tab needs a title");
    if (album.CollectDatas.empty())
      throw engine::AssetError(path, at + ".CollectDatas", "an album needs pictures");
    // The place grows with the nesting, so a fault in the third picture of the first album reads
    // "collectPanelDatas[0].CollectDatas[2]" plus the field.
    for (size_t k = 0; k < album.CollectDatas.size(); ++k) {
      const SingleCollectData& picture = album.CollectDatas[k];
      const std::string pic = at + "." + Index("CollectDatas", k);
      // Pictures are numbered from 1 while the list counts from 0, so the entry at position 2 must
      // carry Index 3. This also rules out gaps and repeated numbers.
      if (picture.Index != static_cast<int>(k) + 1)
        throw engine::AssetError(path, pic + ".Index",
                                 "expected " + std::to_string(k + 1) +
                                     " (pictures are numbered 1, 2, 3 ... in order), got " +
                                     std::to_string(picture.Index));
      CheckSprite(path, pic + ".Sprite", picture.Sprite);
      // Sprites must differ within one album only; two albums may use the same picture.
      for (size_t j = 0; j < k; ++j)
        if (album.CollectDatas[j].Sprite == picture.Sprite)
          throw engine::AssetError(path, pic + ".Sprite",
                                   "the same picture as " + Index("CollectDatas", j));
      if (picture.Title.empty())
        throw engine::AssetError(path, pic + ".Title", "a picture needs a title");
    }
  }
  return albums;
}

// Checks the path's text alone and does not look for the file. "icons/coin.svg" passes, while
// "/icons/coin.svg" and "../coin.png" are refused. The order of the tests matters, since front()
// needs a string that is not empty.
void ConfigAssets::CheckSprite(const std::string& file, const std::string& place,
                               const std::string& sprite) {
  if (sprite.empty())
    throw engine::AssetError(file, place,
                             "no sprite; expected an image path such as \"icons/coin.svg\"");
  // The comparison is case-sensitive, so "coin.PNG" is refused.
  if (!EndsWith(sprite, ".svg") && !EndsWith(sprite, ".png"))
    throw engine::AssetError(file, place, "\"" + sprite + "\" is not an SVG or PNG image path");
  // Any two dots in a row count, even inside a file name such as "a..b.png".
  if (sprite.front() == '/' || sprite.find("..") != std::string::npos)
    throw engine::AssetError(file, place, "\"" + sprite + "\" must lie below the assets root");
}

namespace {
struct MaterialTable {
  std::vector<engine::MaterialDesc> materials;
  void Reflect(engine::FieldVisitor& v) { engine::Visit(v, "materials", materials); }
};
}  // namespace

void ConfigAssets::LoadMaterials(const std::string& path, engine::GraphicsDevice* device) {
  auto table = engine::ConfigFile::Load<MaterialTable>(path);
  // Materials are defined in document order, in the global library rather than in an object handed
  // back to the caller.
  for (const auto& desc : table.materials) engine::MaterialLibrary::Global().Define(desc, device);
}
