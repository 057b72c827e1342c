/*
 * Appends lines to a size-capped text file, opening it anew for each line and reporting failures
 * as StoreError. AppendLine rotates a full file away before it looks for a torn last line, so that
 * check sees the file about to be written. DataDirectory finds the folder that holds the player's
 * save.
 */
#include "engine/store/AppendFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreError.h"

namespace fs = std::filesystem;

namespace engine {

AppendFile::AppendFile(fs::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

fs::path AppendFile::rotatedPath() const {
  fs::path rotated = path_;
  rotated.replace_filename(path_.stem().string() + ".1" + path_.extension().string());
  return rotated;
}

void AppendFile::AppendLine(std::string_view line) {
  std::error_code ec;
  if (path_.has_parent_path()) {
    fs::create_directories(path_.parent_path(), ec);
    if (ec) throw StoreError(path_.string() + ": cannot create its folder: " + ec.message());
  }
  // A missing file sets ec, which skips the rotation. The extra 1 below is the newline: with a cap
  // of 100 and 90 bytes on disk, a line of 9 still fits and one of 10 rotates.
  const std::uintmax_t size = fs::file_size(path_, ec);
  // A line longer than the cap on its own still goes into a fresh file: losing it helps nobody.
  if (!ec && size > 0 && size + line.size() + 1 > maxBytes_) {
    fs::rename(path_, rotatedPath(), ec);
    if (ec) throw StoreError(path_.string() + ": cannot move it to " + rotatedPath().string() + ": " + ec.message());
  }
  // A line torn by a crash mid-write is closed first, so it cannot swallow this one.
  bool torn = false;
  // On error file_size returns the largest value, so the ec test is what rules out a missing or
  // just rotated file.
  if (fs::file_size(path_, ec) > 0 && !ec) {
    std::ifstream last(path_, std::ios::binary | std::ios::ate);
    last.seekg(-1, std::ios::end);
    torn = last && last.get() != '\n';
  }
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  if (!out) throw StoreError(path_.string() + ": cannot open for appending: " + std::strerror(errno));
  if (torn) out.put('\n');
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.put('\n');
  // Flushed so that a failed write shows in the test below and does not pass unseen in the
  // destructor.
  out.flush();
  if (!out) throw StoreError(path_.string() + ": write failed: " + std::strerror(errno));
}

fs::path AppendFile::DataDirectory() {
  Runtime* runtime = Runtime::TryCurrent();
  if (!runtime) return {};
  PlayerStore* store = runtime->FindSystem<PlayerStore>();
  if (!store || store->database().inMemory()) return {};
  return store->database().path().parent_path();
}

}  // namespace engine
