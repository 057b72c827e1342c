/*
 * Ties one Database to the two stores that work on it and registers them with the runtime as one
 * system, where Current finds them.
 */
#include "engine/store/PlayerStore.h"

#include "engine/core/SetupError.h"

namespace engine {

// db_ is declared first, so it is built before the stores and destroyed after them, as their
// statements require.
PlayerStore::PlayerStore(const std::filesystem::path& path)
    : db_(std::make_unique<Database>(path)),
      prefs_(std::make_unique<PrefStore>(*db_)),
      save_(std::make_unique<SaveFile>(*db_)) {}

PlayerStore& PlayerStore::Install(const std::filesystem::path& path) {
  Runtime& rt = Runtime::Current();
  // Checked before construction, so a refused second install does not open the file.
  if (rt.FindSystem<PlayerStore>()) throw SetupError("the player store is already installed");
  auto owned = std::make_unique<PlayerStore>(path);
  PlayerStore& ref = *owned;
  rt.AddSystem(std::type_index(typeid(PlayerStore)), std::move(owned));
  return ref;
}

PlayerStore& PlayerStore::Current() {
  Runtime* rt = Runtime::TryCurrent();
  PlayerStore* store = rt ? rt->FindSystem<PlayerStore>() : nullptr;
  if (!store) throw SetupError("no player store installed in the runtime");
  return *store;
}

}  // namespace engine
