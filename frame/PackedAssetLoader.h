#pragma once
// Loads level templates (and other assets) from the packed archives in the streaming-assets
// folder. An archive is a zip file; an asset "Name" is its entry "Name.json", a template document
// with one root. The main archive "StreamingAssets" carries "manifest.json", which lists for each
// archive the archives it needs (docs/packed-assets.md). Archives stay cached until unloaded.
//
// Every fault (a missing archive, dependency, entry, or a bad document) is logged with the path
// and reported as nothing; nothing throws out of a load.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ZipArchive;
}

class PackedAssetLoader : public engine::Component {
 public:
  using Archive = std::shared_ptr<engine::ZipArchive>;
  template <class T>
  using Handler = std::function<void(T*)>;

  // The loader that woke last (a second copy simply takes over).
  static PackedAssetLoader* Instance() { return instance_; }

  // Loaded archives by name (their path below the streaming-assets folder).
  std::unordered_map<std::string, Archive> abCache;
  Archive mainAB;
  // Archive name to the archives it needs, in loading order.
  std::unordered_map<std::string, std::vector<std::string>> mainManifest;

  // The streaming-assets folder: "streaming" below the assets root.
  std::string basePath() const;
  const std::string& mainABName() const { return kMainABName; }
  // The file of archive `abName`: the folder, "/" and the name.
  std::string ArchiveFile(const std::string& abName) const { return basePath() + "/" + abName; }
  // The entry that holds asset `resName`.
  static std::string EntryName(const std::string& resName) { return resName + ".json"; }

  // The archive, loading the main archive, the archive's dependencies and the archive itself as
  // needed; null when one of them cannot be loaded.
  Archive LoadABPackage(const std::string& abPath);

  // The root of the asset's template (a template never wakes; clone it to use it), loaded once
  // per archive load. Null when the archive or the asset is missing or bad.
  engine::GameObject* LoadPackedAsset(const std::string& abName, const std::string& resName);
  // The root (T = GameObject) or the root's T component; null when the asset has none.
  template <class T>
  T* LoadPackedAsset(const std::string& abName, const std::string& resName) {
    return As<T>(LoadPackedAsset(abName, resName));
  }

  // Loads the archive at once, then reads and parses the asset on a worker thread and calls
  // `finishLoadObjectHandler` on the main thread with the root, a frame or more later. It is
  // called with null when the archive or the asset is missing or bad, or when the archive was
  // unloaded meanwhile. Returns the routine (stopped, without a call, if this object goes).
  engine::RoutineHandle LoadPackedAssetAsync(const std::string& abName, const std::string& resName,
                                             Handler<engine::GameObject> finishLoadObjectHandler);
  template <class T>
  engine::RoutineHandle LoadPackedAssetAsync(const std::string& abName, const std::string& resName,
                                             Handler<T> finishLoadObjectHandler) {
    return LoadPackedAssetAsync(
        abName, resName,
        Handler<engine::GameObject>(
            [handler = std::move(finishLoadObjectHandler)](engine::GameObject* root) {
              if (handler) handler(As<T>(root));
            }));
  }

  // Forgets a cached archive; with isUnLoadRes the templates loaded from it are destroyed too
  // (level instances cloned from them are copies and stay). Nothing when it is not cached.
  void PackedAssetUnLoad(const std::string& abName, bool isUnLoadRes);
  // Every cached archive, then the main archive and its manifest.
  void PackedAssetUnLoadAll(bool isUnLoadRes);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  inline static const std::string kMainABName = "StreamingAssets";
  inline static PackedAssetLoader* instance_ = nullptr;

  template <class T>
  static T* As(engine::GameObject* root) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return root;
    else
      return root ? root->GetComponent<T>() : nullptr;
  }

  bool LoadMain();
  Archive LoadFile(const std::string& abName, const std::string& why);
  engine::Routine LoadAsync(Archive archive, std::string abName, std::string resName,
                            Handler<engine::GameObject> handler);
  void Remember(const std::string& abName, const std::string& resName, engine::GameObject* root);
  engine::GameObject* Loaded(const std::string& abName, const std::string& resName) const;

  // The templates loaded from each cached archive, by asset name.
  std::unordered_map<std::string, std::unordered_map<std::string, engine::Ref<engine::GameObject>>>
      loaded_;
};
