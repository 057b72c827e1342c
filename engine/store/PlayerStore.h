#pragma once
// The player's database with its two stores, installed in the runtime for the whole run.
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveFile.h"

namespace engine {

class PlayerStore : public RuntimeSystem {
 public:
  // Opens (or recovers) the database at `path`; Database::kInMemory for tests and tools.
  explicit PlayerStore(const std::filesystem::path& path);

  // Installs a store in the current runtime, replacing none: a second install is an error.
  static PlayerStore& Install(const std::filesystem::path& path);
  // The store of the current runtime; a SetupError when none was installed.
  static PlayerStore& Current();

  Database& database() { return *db_; }
  PrefStore& prefs() { return *prefs_; }
  SaveFile& saveFile() { return *save_; }

 private:
  std::unique_ptr<Database> db_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<SaveFile> save_;
};

}  // namespace engine
