#pragma once
// Maps component types to their names and factories. Scene documents create components by
// name; cloning creates a component of the same type as the original. A type must be registered
// before either can make it.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/SetupError.h"

namespace engine {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // The registry of the program: types are metadata, the same for every scene.
  static ComponentRegistry& Global();

  // Registers T under `name` (its unqualified type name by default). Registering the same type
  // again under the same name is harmless; another type under a taken name is a SetupError.
  template <class T>
  void Register(const std::string& name) {
    Add(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }
  template <class T>
  void Register();

  std::unique_ptr<Component> Create(const std::string& name) const;  // nullptr when unknown
  // A new component of the original's dynamic type; SetupError when the type is unregistered.
  std::unique_ptr<Component> CreateLike(const Component& original) const;
  bool Has(const std::string& name) const { return byName_.count(name) > 0; }
  const std::string* NameOf(const std::type_info& type) const;
  std::vector<std::string> Names() const;

 private:
  void Add(const std::string& name, std::type_index type, Factory factory);
  std::unordered_map<std::string, std::pair<std::type_index, Factory>> byName_;
  std::unordered_map<std::type_index, std::string> byType_;
};

// The type name without namespaces: "engine::Camera" gives "Camera".
std::string ShortTypeName(const std::string& fullName);

}  // namespace engine

#include "engine/core/TypeName.h"

template <class T>
void engine::ComponentRegistry::Register() {
  Register<T>(ShortTypeName(TypeNameOf<T>()));
}
