#pragma once
// The model store behind every architecture, keyed by the type a model is registered as.
// Kept apart from Architecture<T> so that code can hold "some architecture" without its type.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/arch/IModel.h"
#include "engine/core/TypeName.h"

namespace engine {

class IArchitecture {
 public:
  virtual ~IArchitecture() = default;
  IArchitecture(const IArchitecture&) = delete;
  IArchitecture& operator=(const IArchitecture&) = delete;

  // RegisterModel<IGlobalModel>(std::make_shared<GlobalModel>()) registers the model as its
  // interface; without the explicit type it is registered as its own type. Registering a second
  // model as the same type is a SetupError. A model registered after initialisation is
  // initialised at once.
  template <class IM = void, class M>
  void RegisterModel(std::shared_ptr<M> model) {
    using Key = std::conditional_t<std::is_void_v<IM>, M, IM>;
    static_assert(std::is_base_of_v<IModel, Key>, "models derive from engine::IModel");
    static_assert(std::is_convertible_v<M*, Key*>, "the model does not implement that type");
    std::shared_ptr<Key> typed = std::move(model);
    AddModel(std::type_index(typeid(Key)), TypeNameOf<Key>(), typed, typed);
  }
  template <class IM = void, class M>
  void RegisterModel(std::unique_ptr<M> model) {
    RegisterModel<IM>(std::shared_ptr<M>(std::move(model)));
  }

  // The model registered as IM, the same instance on every call; none is a SetupError.
  template <class IM>
  std::shared_ptr<IM> GetModel() const {
    return std::static_pointer_cast<IM>(FindModel(std::type_index(typeid(IM)), TypeNameOf<IM>()));
  }

  bool initialized() const { return initialized_; }
  // The architecture's type name, for messages.
  virtual std::string Name() const = 0;

 protected:
  IArchitecture() = default;
  // Initialises each registered model once, in registration order.
  void InitModels();

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<IModel> model;
    // The same object seen as its registered type, which static_pointer_cast gives back.
    std::shared_ptr<void> asRegistered;
    bool initialized = false;
  };

  void AddModel(std::type_index type, const std::string& typeName, std::shared_ptr<IModel> model,
                std::shared_ptr<void> asRegistered);
  std::shared_ptr<void> FindModel(std::type_index type, const std::string& typeName) const;
  static void InitModel(Entry& entry);

  std::vector<Entry> models_;
  bool initialized_ = false;
};

}  // namespace engine
