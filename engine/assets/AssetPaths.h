#pragma once
// Where assets live, and the one way the game reads them. Asset paths are relative to the assets
// root; a leading "assets/" is accepted, so paths may be written as seen from the repository.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetPaths {
 public:
  // The roots searched in order: the one set by SetRoot, else $RINGSORT_ASSETS, else the
  // "assets" folders beside the executable (and one level up), the source tree's in a
  // development build, and "./assets". A path resolves in the first root that holds it.
  static std::vector<std::filesystem::path> Roots();
  static std::filesystem::path Root();
  // An empty path goes back to the search above.
  static void SetRoot(std::filesystem::path root);

  // The path relative to the root, without a leading "assets/" and with "." and ".." folded:
  // the key under which caches know a file.
  static std::string Normalize(std::string_view path);
  // Absolute paths are taken as they are.
  static std::filesystem::path Resolve(std::string_view path);
  static bool Exists(std::string_view path);
  // The whole file; an AssetError naming `path` when it is missing or cannot be read.
  static std::string ReadText(std::string_view path);
};

}  // namespace engine
