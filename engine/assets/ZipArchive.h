#pragma once
// A zip file opened for reading: the container of packed assets. Entries are read whole; reads
// are serialised inside, so worker threads may read from one archive while the main thread does.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
 public:
  using Entry = std::pair<std::string, std::string>;  // name inside, bytes

  // Opens the archive at `path` (an asset path or an absolute one); an AssetError naming the
  // file when it is missing or no zip archive.
  explicit ZipArchive(std::string path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // The path as it was given, for messages.
  const std::string& path() const { return path_; }
  bool Contains(std::string_view entry) const;
  std::vector<std::string> EntryNames() const;
  // The entry's bytes; an AssetError naming the archive and the entry when it is absent or
  // damaged.
  std::string Read(std::string_view entry) const;

  // Writes a new archive holding `entries` in order, replacing any file at `path` and creating
  // its folders. For tests and asset tools. False, with an error logged naming the file, when it
  // cannot be written (a duplicate or empty entry name included); nothing is left half-written.
  static bool Write(const std::string& path, const std::vector<Entry>& entries);

 private:
  std::string path_;
  zip* archive_ = nullptr;
  mutable std::mutex mutex_;
};

}  // namespace engine
