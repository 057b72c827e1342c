#pragma once
// The typed event bus: any copyable record type is an event, and a handler registers for one
// type. The game sends everything over Global(); tests make their own instances.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/arch/ListenerList.h"
#include "engine/arch/Unregister.h"
#include "engine/core/TypeName.h"

namespace engine {

class TypeEventSystem {
 public:
  TypeEventSystem() = default;
  TypeEventSystem(const TypeEventSystem&) = delete;
  TypeEventSystem& operator=(const TypeEventSystem&) = delete;

  static TypeEventSystem& Global();

  template <class E>
  Unregister Register(std::function<void(const E&)> handler) {
    return ListFor<E>().Add(std::move(handler));
  }

  template <class E>
  void Send(const E& e) {
    auto it = lists_.find(std::type_index(typeid(E)));
    if (it == lists_.end()) return;
    // The list lives on the heap, so registrations of new event types during the dispatch
    // (which may rehash the map) leave it in place.
    static_cast<TypedList<E>&>(*it->second).list.Invoke(e, TypeNameOf<E>());
  }
  template <class E>
  void Send() {
    Send<E>(E{});
  }

  // Removes every handler of every type.
  void Clear();

 private:
  struct AnyList {
    virtual ~AnyList() = default;
    virtual void Clear() = 0;
  };
  template <class E>
  struct TypedList final : AnyList {
    ListenerList<E> list;
    void Clear() override { list.Clear(); }
  };

  template <class E>
  ListenerList<E>& ListFor() {
    auto& slot = lists_[std::type_index(typeid(E))];
    if (!slot) slot = std::make_unique<TypedList<E>>();
    return static_cast<TypedList<E>&>(*slot).list;
  }

  std::unordered_map<std::type_index, std::unique_ptr<AnyList>> lists_;
};

}  // namespace engine
