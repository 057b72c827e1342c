#pragma once
// A text file beside the player's save that only ever grows by whole lines (event logs and
// the like). Its size is capped: when a line would take it past the cap, the file is first
// moved to "<stem>.1<ext>" (replacing an older one), so at most about twice the cap stays on
// disk and the newest lines are always in the file itself.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

class AppendFile {
 public:
  AppendFile(std::filesystem::path path, std::uintmax_t maxBytes);

  // Appends `line` and a newline, creating the directories and the file as needed. Throws
  // StoreError naming the file when it cannot be rotated or written.
  void AppendLine(std::string_view line);

  const std::filesystem::path& path() const { return path_; }
  // Where the older lines go when the file is full: "analytics.ndjson" -> "analytics.1.ndjson".
  std::filesystem::path rotatedPath() const;
  std::uintmax_t maxBytes() const { return maxBytes_; }

  // The folder of the player's save in the current runtime; empty when no store is installed
  // or the store lives in memory (tests, tools), so nothing is written beside it.
  static std::filesystem::path DataDirectory();

 private:
  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
};

}  // namespace engine
