/*
 * Turns asset names into file paths and reads them as text. A name is normalised, then tried under
 * each root in order, and the first root that has it wins. An override or the environment variable
 * replaces the whole search list.
 */
#include "engine/assets/AssetPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A failed link read gives an empty path, which makes Roots skip the folders beside the
  // executable.
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> AssetPaths::Roots() {
  if (!RootOverride().empty()) return {RootOverride()};
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("RINGSORT_ASSETS"); env && *env) return {env};
  std::vector<std::filesystem::path> roots;
  std::error_code ec;
  // Beside the executable: an installed game, or a build tree holding the generated assets.
  if (std::filesystem::path exeDir = ExecutableDir(); !exeDir.empty()) {
    for (const char* up : {"..", "../.."}) {
      std::filesystem::path beside = (exeDir / up / "assets").lexically_normal();
      if (std::filesystem::is_directory(beside, ec)) roots.push_back(beside);
    }
  }
#ifdef RINGSORT_SOURCE_ASSETS
  // A development build also reads the hand-made assets straight from the source tree.
  if (std::filesystem::is_directory(RINGSORT_SOURCE_ASSETS, ec)) roots.emplace_back(RINGSORT_SOURCE_ASSETS);
#endif
  // Added without an existence check, so the list is never empty and callers may use front().
  roots.emplace_back("assets");
  return roots;
}

std::filesystem::path AssetPaths::Root() { return Roots().front(); }

void AssetPaths::SetRoot(std::filesystem::path root) {
  RootOverride() = std::move(root);
}

// Makes "assets/a/../b.json" and "b.json" the same name, "b.json". Only one leading "assets" is
// dropped, so "assets/assets/x" becomes "assets/x"; absolute paths keep theirs.
std::string AssetPaths::Normalize(std::string_view path) {
  std::filesystem::path p = std::filesystem::path(path).lexically_normal();
  if (p.is_absolute()) return p.generic_string();
  auto first = p.begin();
  if (first != p.end() && *first == "assets") {
    std::filesystem::path rest;
    for (auto it = std::next(first); it != p.end(); ++it) rest /= *it;
    p = rest;
  }
  return p.generic_string();
}

std::filesystem::path AssetPaths::Resolve(std::string_view path) {
  std::filesystem::path normal = Normalize(path);
  if (normal.is_absolute()) return normal;
  const auto roots = Roots();
  std::error_code ec;
  for (const auto& root : roots)
    if (std::filesystem::exists(root / normal, ec)) return root / normal;
  // Nothing matched: the path under the first root is returned anyway, so ReadText can name it in
  // its error.
  return roots.front() / normal;
}

bool AssetPaths::Exists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Resolve(path), ec);
}

std::string AssetPaths::ReadText(std::string_view path) {
  const std::filesystem::path full = Resolve(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec))
    throw AssetError(std::string(path), "", "file not found (looked for " + full.string() + ")");
  std::ifstream in(full, std::ios::binary);
  if (!in.is_open()) throw AssetError(std::string(path), "", "cannot open " + full.string());
  std::ostringstream text;
  text << in.rdbuf();
  // Checks the input stream, because an empty file sets failbit on `text` instead; such a file is
  // returned as an empty string.
  if (in.bad()) throw AssetError(std::string(path), "", "cannot read " + full.string());
  return text.str();
}

}  // namespace engine
