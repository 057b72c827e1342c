#pragma once
// An observable value: every write stores the value and then calls each listener with it, also
// when the value did not change. Listeners are called in the order they were added; a listener
// added or removed while the chain runs takes effect from the next write.
#include <functional>
#include <utility>
#include <vector>

template <class T>
class PropertyEvent {
 public:
  using Listener = std::function<void(T)>;

  PropertyEvent() = default;
  explicit PropertyEvent(T initial) : curValue_(std::move(initial)) {}
  virtual ~PropertyEvent() = default;

  virtual T Value() const { return curValue_; }
  virtual void Value(T value) {
    curValue_ = std::move(value);
    Notify();
  }

  // Appends the listener and returns the id that removes it. With isStartAction the whole
  // chain (not only the new listener) is then called with the current value.
  virtual int StartListener(Listener action, bool isStartAction = false) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(action)});
    if (isStartAction) Notify();
    return id;
  }
  // An id that is not listening (any more) is ignored.
  virtual void StopListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  virtual void ClearAllListener() { listeners_.clear(); }

  size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    Listener action;
  };

  void Notify() {
    // A snapshot, so that a listener may stop itself or start others while the chain runs.
    const std::vector<Entry> chain = listeners_;
    for (const Entry& e : chain)
      if (e.action) e.action(curValue_);
  }

  T curValue_{};
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};
