/*
 * Decides whether a registered handler may still be called. Removal is recorded and prompts the
 * list to prune, while the loss of a bound object is noticed only when Live is asked.
 */
#include "engine/arch/ListenerSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetupError.h"

namespace engine {

void ListenerSlot::Remove() {
  if (removed_) return;
  removed_ = true;
  // The flag must be set first, because pruning keeps slots that are still Live. The lock fails
  // once the list is gone.
  if (auto owner = owner_.lock()) owner->PruneIfIdle();
}

void ListenerSlot::BindTo(GameObject* object) {
  if (!object) throw SetupError("UnRegisterWhenGameObjectDestroyed: no object given");
  if (object->isDestroyed()) {
    Remove();
    return;
  }
  bound_.emplace_back(object);
}

bool ListenerSlot::Live() const {
  if (removed_) return false;
  for (const Ref<GameObject>& ref : bound_) {
    const GameObject* go = ref.get();
    if (!go || go->isDestroyed()) return false;
  }
  return true;
}

// Two bound objects read "A handler of X (tied to /A, /B) threw: ...".
void ListenerSlot::LogFailure(std::string_view context, std::string_view error) const {
  std::string msg = "A handler of ";
  msg += context;
  for (size_t i = 0; i < bound_.size(); ++i) {
    msg += i == 0 ? " (tied to " : ", ";
    const GameObject* go = bound_[i].get();
    msg += go ? go->Path() : std::string("a freed object");
  }
  if (!bound_.empty()) msg += ")";
  msg += " threw: ";
  msg += error;
  Log::Error(msg);
}

}  // namespace engine
