#pragma once
// The bookkeeping of one registered handler, shared by the list that calls it and by the
// Unregister handles that may remove it. Handles hold it weakly, so a handle may outlive its
// list (a bus or a bindable that is gone) and still be used safely.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

class ListenerSlot {
 public:
  // The list a slot belongs to: it erases dead slots, but never while it is dispatching.
  class Owner {
   public:
    virtual ~Owner() = default;
    virtual void PruneIfIdle() = 0;
  };

  explicit ListenerSlot(std::weak_ptr<Owner> owner) : owner_(std::move(owner)) {}
  virtual ~ListenerSlot() = default;
  ListenerSlot(const ListenerSlot&) = delete;
  ListenerSlot& operator=(const ListenerSlot&) = delete;

  void Remove();
  // The slot dies with the object: once it is destroyed (already when Destroy marks it, not
  // only when it is freed at the frame's end). Binding to several objects ends with the first.
  void BindTo(GameObject* object);
  bool Live() const;
  // Logs that this slot's handler threw while serving `context` (an event or a value type).
  void LogFailure(std::string_view context, std::string_view error) const;

 private:
  std::weak_ptr<Owner> owner_;
  std::vector<Ref<GameObject>> bound_;
  bool removed_ = false;
};

}  // namespace engine
