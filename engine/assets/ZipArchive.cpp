/*
 * Reads and writes zip archives through libzip. An open archive keeps one read-only handle, and
 * its methods take a mutex around each use of it. Reading reports failure by throwing an
 * AssetError, while Write logs the error and returns false. Write checks every entry name before
 * it touches the disk, then hands the buffers to libzip, which produces the file on closing.
 */
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied before zip_error_fini frees it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string EntryPlace(std::string_view entry) { return "entry \"" + std::string(entry) + "\""; }

// libzip removes an archive that ends up empty instead of writing it, so the empty archive (its
// end record alone) is written by hand.
bool WriteEmpty(const std::filesystem::path& full, const std::string& path) {
  static constexpr char kEndRecord[22] = {'P', 'K', 5, 6};
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(kEndRecord, sizeof kEndRecord);
  // Closed before the test, because buffered bytes may fail to reach the disk only at this point.
  out.close();
  if (!out) {
    Log::Error(path + ": cannot write the archive (" + full.string() + ")");
    return false;
  }
  return true;
}

}  // namespace

ZipArchive::ZipArchive(std::string path) : path_(std::move(path)) {
  const std::filesystem::path full = AssetPaths::Resolve(path_);
  std::error_code ec;
  // With `ec` given, a file system error makes this false instead of throwing, so it is also
  // reported as not found.
  if (!std::filesystem::is_regular_file(full, ec))
    throw AssetError(path_, "", "archive not found (looked for " + full.string() + ")");
  int code = 0;
  archive_ = zip_open(full.c_str(), ZIP_RDONLY, &code);
  if (!archive_) throw AssetError(path_, "", "cannot open the archive: " + ErrorText(code));
}

ZipArchive::~ZipArchive() {
  // Discarding closes the handle without writing anything.
  if (archive_) zip_discard(archive_);
}

bool ZipArchive::Contains(std::string_view entry) const {
  std::lock_guard lock(mutex_);
  // The view need not end in a null character, which libzip requires, hence the copy into a
  // string.
  return zip_name_locate(archive_, std::string(entry).c_str(), 0) >= 0;
}

std::vector<std::string> ZipArchive::EntryNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
  return names;
}

std::string ZipArchive::Read(std::string_view entry) const {
  std::lock_guard lock(mutex_);
  const std::string name(entry);
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) throw AssetError(path_, EntryPlace(entry), "no such entry in the archive");
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The size must be known as well, since it sets the buffer's length and the end of the read
  // loop.
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
      !(stat.valid & ZIP_STAT_SIZE))
    throw AssetError(path_, EntryPlace(entry), std::string("cannot read the entry: ") + zip_strerror(archive_));
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file)
    throw AssetError(path_, EntryPlace(entry), std::string("cannot open the entry: ") + zip_strerror(archive_));
  std::string bytes(static_cast<size_t>(stat.size), '\0');
  zip_uint64_t done = 0;
  std::string failure;
  // One call may return fewer bytes than asked for: an entry of 10 bytes may come as 6 and then 4,
  // with `done` as the offset of the next part.
  while (done < stat.size) {
    const zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
    if (got < 0) {
      failure = zip_file_strerror(file);
      break;
    }
    // Zero bytes before the stated size means a short entry. Without this test the loop would
    // never end.
    if (got == 0) {
      failure = "the entry ends after " + std::to_string(done) + " of " + std::to_string(stat.size) + " bytes";
      break;
    }
    done += static_cast<zip_uint64_t>(got);
  }
  // The checksum is tested when the whole entry has been read; closing reports a mismatch.
  if (zip_fclose(file) != 0 && failure.empty()) failure = "the entry is damaged (checksum mismatch)";
  // Thrown only after the entry has been closed, so a failed read does not leak its handle. An
  // earlier read error is kept in preference to the one from closing.
  if (!failure.empty()) throw AssetError(path_, EntryPlace(entry), failure);
  return bytes;
}

bool ZipArchive::Write(const std::string& path, const std::vector<Entry>& entries) {
  const std::filesystem::path full = AssetPaths::Resolve(path);
  // The views point into `entries`, which outlives the set.
  std::set<std::string_view> seen;
  for (const auto& [name, bytes] : entries) {
    if (name.empty() || !seen.insert(name).second) {
      Log::Error(path + ": " + (name.empty() ? std::string("an entry without a name")
                                             : "entry \"" + name + "\" appears twice"));
      return false;
    }
  }
  std::error_code ec;
  if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path(), ec);
  if (ec) {
    Log::Error(path + ": cannot create the folder " + full.parent_path().string() + ": " + ec.message());
    return false;
  }
  // Comes after the folder is created, so an empty archive can also go into a new folder.
  if (entries.empty()) return WriteEmpty(full, path);

  int code = 0;
  zip_t* archive = zip_open(full.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    Log::Error(path + ": cannot create the archive: " + ErrorText(code));
    return false;
  }
  for (const auto& [name, bytes] : entries) {
    // The buffers stay alive until zip_close, which is when libzip reads them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      Log::Error(path + ": " + EntryPlace(name) + ": cannot add the entry: " + zip_strerror(archive));
      // The archive takes over the source only when zip_file_add succeeds; after a failure it must
      // be freed here. The final 0 in zip_source_buffer leaves the bytes themselves with the
      // caller.
      if (source) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  if (zip_close(archive) != 0) {
    Log::Error(path + ": cannot write the archive: " + zip_strerror(archive));
    // A failed zip_close leaves the archive open, so it still has to be discarded. Its error text
    // is read first, while the handle exists.
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace engine
