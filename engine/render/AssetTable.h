#pragma once
// Shared assets (meshes, materials) by name, and by a "#<n>" key for assets that have no name
// in the table. Components serialize such keys instead of pointers, so a clone refers to the
// very asset its original used, even one made at run time; the table holds only weak links to
// unnamed assets, which never keeps them alive.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SetupError.h"

namespace engine {

template <class T>
class AssetTable {
 public:
  // A name taken by another asset is a SetupError; the same asset again is harmless.
  void Add(const std::string& name, std::shared_ptr<T> asset, const char* what) {
    if (name.empty() || name[0] == '#')
      throw SetupError(std::string(what) + " names may not be empty or start with '#': \"" + name +
                       "\"");
    auto [it, added] = named_.emplace(name, asset);
    if (!added && it->second != asset)
      throw SetupError(std::string(what) + " \"" + name + "\" is defined twice");
  }
  void Replace(const std::string& name, std::shared_ptr<T> asset) {
    named_[name] = std::move(asset);
  }
  std::shared_ptr<T> Find(const std::string& name) const {
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
  }
  bool Has(const std::string& name) const { return named_.count(name) > 0; }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [n, a] : named_) out.push_back(n);
    return out;
  }

  // The name under which the table holds exactly this asset (preferring `hint`), else a key
  // that resolves to it while it lives.
  std::string KeyOf(const std::shared_ptr<T>& asset, const std::string& hint) {
    if (!asset) return {};
    if (auto it = named_.find(hint); it != named_.end() && it->second == asset) return hint;
    for (const auto& [n, a] : named_)
      if (a == asset) return n;
    auto known = serialOf_.find(asset.get());
    if (known != serialOf_.end()) {
      auto live = live_.find(known->second);
      if (live != live_.end() && live->second.lock() == asset) return LiveKey(known->second);
    }
    if (live_.size() >= pruneAt_) Prune();
    std::uint64_t serial = ++lastSerial_;
    live_[serial] = asset;
    serialOf_[asset.get()] = serial;
    return LiveKey(serial);
  }
  // A name or a live key; null when neither names an asset (any more).
  std::shared_ptr<T> Resolve(const std::string& key) const {
    if (key.empty()) return nullptr;
    if (key[0] != '#') return Find(key);
    std::uint64_t serial = 0;
    try {
      serial = std::stoull(key.substr(1));
    } catch (...) {
      return nullptr;
    }
    auto it = live_.find(serial);
    return it == live_.end() ? nullptr : it->second.lock();
  }
  void Clear() {
    named_.clear();
    live_.clear();
    serialOf_.clear();
  }

 private:
  static std::string LiveKey(std::uint64_t serial) {
    // Appended, not "#" + text: GCC 12 warns falsely about the prepend at -O3.
    std::string key(1, '#');
    key += std::to_string(serial);
    return key;
  }
  void Prune() {
    for (auto it = live_.begin(); it != live_.end();) {
      if (it->second.expired())
        it = live_.erase(it);
      else
        ++it;
    }
    for (auto it = serialOf_.begin(); it != serialOf_.end();) {
      if (!live_.count(it->second))
        it = serialOf_.erase(it);
      else
        ++it;
    }
    pruneAt_ = std::max<size_t>(64, live_.size() * 2);
  }

  std::map<std::string, std::shared_ptr<T>> named_;
  std::unordered_map<std::uint64_t, std::weak_ptr<T>> live_;
  std::unordered_map<const T*, std::uint64_t> serialOf_;
  std::uint64_t lastSerial_ = 0;
  size_t pruneAt_ = 64;
};

}  // namespace engine
