/*
 * Keeps two maps in step: name to type and factory, and type to name. Create goes through the
 * first alone, while CreateLike goes from the original's dynamic type to its name and from there
 * to the factory.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

// Only a separator outside angle brackets counts: "engine::Box<a::B>" gives "Box<a::B>". A name
// without a separator comes back whole.
std::string ShortTypeName(const std::string& fullName) {
  // Skip template arguments when looking for the last scope separator.
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    char ch = fullName[i];
    if (ch == '<') ++depth;
    if (ch == '>') --depth;
    if (depth == 0 && ch == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') cut = i + 2;
  }
  return fullName.substr(cut);
}

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    if (it->second.first == type) return;
    throw SetupError("component name \"" + name + "\" is registered for two different types");
  }
  byName_.emplace(name, std::make_pair(type, std::move(factory)));
  // emplace leaves an existing entry alone, so a type registered under a second name keeps its
  // first one for NameOf and CreateLike, though Create accepts both.
  byType_.emplace(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.second();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& original) const {
  auto it = byType_.find(std::type_index(typeid(original)));
  if (it == byType_.end())
    throw SetupError("cannot clone " + original.DebugName() + ": its component type " +
                     original.TypeName() + " is not registered");
  // The lookup cannot miss, because Add stores the name in byName_ before it enters byType_.
  return byName_.at(it->second).second();
}

const std::string* ComponentRegistry::NameOf(const std::type_info& type) const {
  auto it = byType_.find(std::type_index(type));
  return it == byType_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : byName_) out.push_back(name);
  // The hash map has no dependable order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
