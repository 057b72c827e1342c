#pragma once
// Handlers taking a `const T&`, called in registration order. Safe against changes made by the
// handlers themselves: one registered during a dispatch waits for the next one, one removed
// during a dispatch is not called after its removal, and nested dispatches are fine. Dead slots
// are erased only once no dispatch runs, so the iteration in progress stays valid.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/arch/ListenerSlot.h"
#include "engine/arch/Unregister.h"

namespace engine {

template <class T>
class ListenerList {
 public:
  using Handler = std::function<void(const T&)>;

  ListenerList() : core_(std::make_shared<Core>()) {}
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  Unregister Add(Handler handler) {
    core_->PruneIfIdle();
    auto slot = std::make_shared<Slot>(core_, std::move(handler));
    core_->slots.push_back(slot);
    return Unregister(slot);
  }

  // An exception in a handler is logged naming `context` and the handler's object, and the
  // remaining handlers still run: one faulty listener must not starve the others.
  void Invoke(const T& value, std::string_view context) const {
    std::shared_ptr<Core> core = core_;  // a handler may destroy whatever owns this list
    ++core->depth;
    const size_t count = core->slots.size();
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Slot> slot = core->slots[i];
      if (!slot->Live()) continue;
      Call(*slot, slot->handler, value, context);
    }
    --core->depth;
    core->PruneIfIdle();
  }

  // Calls a handler that is not (yet) in the list under the same error policy.
  static void CallOnce(const Handler& handler, const T& value, std::string_view context) {
    ListenerSlot unbound{std::weak_ptr<ListenerSlot::Owner>()};
    Call(unbound, handler, value, context);
  }

  void Clear() {
    for (const auto& slot : std::vector<std::shared_ptr<Slot>>(core_->slots)) slot->Remove();
    core_->PruneIfIdle();
  }

 private:
  struct Core;
  struct Slot : ListenerSlot {
    Slot(const std::shared_ptr<Core>& core, Handler h)
        : ListenerSlot(std::weak_ptr<ListenerSlot::Owner>(core)), handler(std::move(h)) {}
    Handler handler;
  };
  struct Core : ListenerSlot::Owner {
    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
    void PruneIfIdle() override {
      if (depth > 0) return;
      if (std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s->Live(); })) return;
      // The dead slots die only after the list is settled: a dying handler's captures may
      // unregister other handlers, which comes back here.
      std::vector<std::shared_ptr<Slot>> live, dead;
      for (auto& s : slots) (s->Live() ? live : dead).push_back(std::move(s));
      slots.swap(live);
    }
  };

  static void Call(const ListenerSlot& slot, const Handler& handler, const T& value,
                   std::string_view context) {
    try {
      handler(value);
    } catch (const std::exception& e) {
      slot.LogFailure(context, e.what());
    } catch (...) {
      slot.LogFailure(context, "an exception that is not a std::exception");
    }
  }

  std::shared_ptr<Core> core_;
};

}  // namespace engine
