/*
 * Opens packed archives on demand and builds template objects from the JSON documents inside them.
 * A request first passes through LoadABPackage, which needs the main archive's manifest and opens
 * the listed dependencies before the archive itself; the asset is then taken from loaded_, or
 * read, built and remembered there. abCache holds the open archives and loaded_ the templates
 * built from them, and unloading an archive drops its entries from both. Asset errors are logged
 * and reach the caller as null or false.
 */
#include "frame/PackedAssetLoader.h"

#include <chrono>
#include <exception>
#include <future>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

const std::string kManifestEntry = "manifest.json";

// {"archives": {"<name>": {"dependencies": ["<name>", ...]}, ...}}
std::unordered_map<std::string, std::vector<std::string>> ParseManifest(const std::string& text,
                                                                         const std::string& file) {
  const engine::Json doc = engine::JsonText::Parse(text, file);
  if (!doc.is_object() || !doc.contains("archives"))
    throw engine::AssetError(file, "", "expected an object with \"archives\"");
  const engine::Json& archives = doc["archives"];
  if (!archives.is_object())
    throw engine::AssetError(file, "archives", "expected an object, got " + engine::JsonText::Describe(archives));
  std::unordered_map<std::string, std::vector<std::string>> out;
  for (const auto& [name, entry] : archives.items()) {
    const std::string place = "archives." + name;
    if (!entry.is_object() || !entry.contains("dependencies"))
      throw engine::AssetError(file, place, "expected an object with \"dependencies\"");
    const engine::Json& deps = entry["dependencies"];
    if (!deps.is_array())
      throw engine::AssetError(file, place + ".dependencies",
                               "expected a list, got " + engine::JsonText::Describe(deps));
    std::vector<std::string>& list = out[name];
    for (size_t i = 0; i < deps.size(); ++i) {
      if (!deps[i].is_string() || deps[i].get<std::string>().empty())
        throw engine::AssetError(file, place + ".dependencies[" + std::to_string(i) + "]",
                                 "expected an archive name, got " + engine::JsonText::Describe(deps[i]));
      list.push_back(deps[i].get<std::string>());
    }
  }
  return out;
}

// Where messages and document errors say an asset came from.
std::string AssetFile(const engine::ZipArchive& archive, const std::string& resName) {
  return archive.path() + "/" + PackedAssetLoader::EntryName(resName);
}

}  // namespace

void PackedAssetLoader::Awake() { instance_ = this; }

void PackedAssetLoader::OnDestroy() {
  // A newer loader may have taken instance_ over in its Awake; destroying the older one must not
  // clear it.
  if (instance_ == this) instance_ = nullptr;
}

std::string PackedAssetLoader::basePath() const {
  return engine::AssetPaths::Resolve("streaming").generic_string();
}

bool PackedAssetLoader::LoadMain() {
  const std::string file = ArchiveFile(mainABName());
  try {
    auto main = std::make_shared<engine::ZipArchive>(file);
    // mainAB is set last, once the manifest has parsed: LoadABPackage takes a non-null mainAB to
    // mean that mainManifest is usable, and after a failure it tries again on the next call.
    mainManifest = ParseManifest(main->Read(kManifestEntry), file + "/" + kManifestEntry);
    mainAB = std::move(main);
    return true;
  } catch (const engine::AssetError& e) {
    engine::Log::Error(std::string("packed assets: cannot load the main archive: ") + e.what());
    return false;
  }
}

// Does not look in abCache, so callers check there first. A failure is not cached, and the next
// request tries the file again.
PackedAssetLoader::Archive PackedAssetLoader::LoadFile(const std::string& abName, const std::string& why) {
  try {
    auto archive = std::make_shared<engine::ZipArchive>(ArchiveFile(abName));
    abCache[abName] = archive;
    return archive;
  } catch (const engine::AssetError& e) {
    engine::Log::Error("packed assets: cannot load archive " + abName + why + ": " + e.what());
    return nullptr;
  }
}

PackedAssetLoader::Archive PackedAssetLoader::LoadABPackage(const std::string& abPath) {
  if (!mainAB && !LoadMain()) return nullptr;
  // An archive the manifest does not name is opened without dependencies. Lists are followed one
  // level deep: if a lists b and b lists c, a request for a opens b and a, not c. A failed
  // dependency fails the request, though those opened before it stay in abCache.
  if (auto it = mainManifest.find(abPath); it != mainManifest.end()) {
    for (const std::string& dependency : it->second)
      if (!abCache.count(dependency) && !LoadFile(dependency, " (needed by " + abPath + ")")) return nullptr;
  }
  if (auto it = abCache.find(abPath); it != abCache.end()) return it->second;
  return LoadFile(abPath, "");
}

engine::GameObject* PackedAssetLoader::Loaded(const std::string& abName, const std::string& resName) const {
  auto archive = loaded_.find(abName);
  if (archive == loaded_.end()) return nullptr;
  auto asset = archive->second.find(resName);
  // A Ref that has become null counts as not loaded, so the template is built again and Remember
  // replaces the entry.
  return asset == archive->second.end() ? nullptr : asset->second.get();
}

void PackedAssetLoader::Remember(const std::string& abName, const std::string& resName, engine::GameObject* root) {
  loaded_[abName][resName].reset(root);
}

engine::GameObject* PackedAssetLoader::LoadPackedAsset(const std::string& abName, const std::string& resName) {
  Archive archive = LoadABPackage(abName);
  if (!archive) return nullptr;
  if (engine::GameObject* root = Loaded(abName, resName)) return root;
  const std::string file = AssetFile(*archive, resName);
  try {
    engine::GameObject& root = engine::DocumentLoader::LoadTemplateText(archive->Read(EntryName(resName)), file);
    Remember(abName, resName, &root);
    return &root;
  } catch (const engine::AssetError& e) {
    engine::Log::Error("packed assets: cannot load asset " + resName + ": " + e.what());
    return nullptr;
  }
}

engine::RoutineHandle PackedAssetLoader::LoadPackedAssetAsync(const std::string& abName,
                                                              const std::string& resName,
                                                              Handler<engine::GameObject> finishLoadObjectHandler) {
  // The archive and its dependencies are opened here, before the routine starts; only reading and
  // parsing the entry moves to the worker.
  return StartCoroutine(LoadAsync(LoadABPackage(abName), abName, resName, std::move(finishLoadObjectHandler)));
}

engine::Routine PackedAssetLoader::LoadAsync(Archive archive, std::string abName, std::string resName,
                                             Handler<engine::GameObject> handler) {
  auto finish = [&handler](engine::GameObject* root) {
    if (handler) handler(root);
  };
  if (!archive) {
    // LoadABPackage has logged why; the caller still hears back, as it would on success.
    co_await engine::NextFrame{};
    finish(nullptr);
    co_return;
  }
  const std::string file = AssetFile(*archive, resName);
  // The worker keeps the archive alive even if it is unloaded meanwhile.
  std::future<engine::Json> request = std::async(std::launch::async, [archive, resName, file] {
    return engine::JsonText::Parse(archive->Read(EntryName(resName)), file);
  });
  // Even a document that is ready at once is delivered on a later frame, so the handler never runs
  // inside LoadPackedAssetAsync.
  co_await engine::NextFrame{};
  co_await engine::WaitUntil{[&request] {
    return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }};
  engine::Json document;
  try {
    document = request.get();
  } catch (const engine::AssetError& e) {
    engine::Log::Error("packed assets: cannot load asset " + resName + ": " + e.what());
    finish(nullptr);
    co_return;
  }
  auto cached = abCache.find(abName);
  // Comparing the pointers also catches an archive that was unloaded and opened again during the
  // wait: the name is back in abCache, but with another object.
  if (cached == abCache.end() || cached->second != archive) {
    engine::Log::Warning("packed assets: archive " + abName + " was unloaded while " + resName + " loaded");
    finish(nullptr);
    co_return;
  }
  // Looked up after the wait because two requests for one asset may both parse it: the first to
  // get here builds the template, and the other hands out the same root.
  engine::GameObject* root = Loaded(abName, resName);
  if (!root) {
    try {
      root = &engine::DocumentLoader::LoadTemplate(document, file);
      Remember(abName, resName, root);
    } catch (const engine::AssetError& e) {
      engine::Log::Error("packed assets: cannot load asset " + resName + ": " + e.what());
    }
  }
  finish(root);
}

// With isUnLoadRes the templates are destroyed; without it they are only forgotten, so a later
// load builds a second one. Dependencies stay open either way.
void PackedAssetLoader::PackedAssetUnLoad(const std::string& abName, bool isUnLoadRes) {
  auto it = abCache.find(abName);
  if (it == abCache.end()) return;
  if (auto assets = loaded_.find(abName); assets != loaded_.end()) {
    if (isUnLoadRes)
      for (auto& [name, root] : assets->second)
        if (engine::GameObject* go = root.get()) go->scene()->DestroyImmediate(go);
    loaded_.erase(assets);
  }
  abCache.erase(it);
}

void PackedAssetLoader::PackedAssetUnLoadAll(bool isUnLoadRes) {
  // The names are copied first because PackedAssetUnLoad erases from abCache, which would
  // invalidate the iterator of a loop over it.
  std::vector<std::string> names;
  for (const auto& [name, archive] : abCache) names.push_back(name);
  for (const std::string& name : names) PackedAssetUnLoad(name, isUnLoadRes);
  // With mainAB gone, the next request reads the manifest afresh.
  mainAB.reset();
  mainManifest.clear();
}
