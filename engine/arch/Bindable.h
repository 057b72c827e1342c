#pragma once
// A value with change handlers. Setting an equal value does nothing; setting another stores it
// and then calls the handlers, in registration order, with the new value.
#include <concepts>
#include <functional>

#include "engine/arch/ListenerList.h"
#include "engine/arch/Unregister.h"
#include "engine/core/TypeName.h"

namespace engine {

template <class T>
class Bindable {
 public:
  using Handler = std::function<void(const T&)>;
  using Comparer = std::function<bool(const T&, const T&)>;

  Bindable() : value_() {}
  // Without a comparer, values compare through operator== (a type without one counts every
  // assignment as a change).
  explicit Bindable(T value, Comparer equal = nullptr)
      : value_(std::move(value)), equal_(std::move(equal)) {}
  // Handlers are tied to this object; a copy would silently leave them behind.
  Bindable(const Bindable&) = delete;
  Bindable& operator=(const Bindable&) = delete;

  const T& Value() const { return value_; }

  void SetValue(T value) {
    if (Equal(value_, value)) return;
    value_ = std::move(value);
    // Each handler of this change gets the same value, even if one of them sets another.
    const T sent = value_;
    handlers_.Invoke(sent, TypeNameOf<Bindable>());
  }
  // For loading a stored value: nobody is told.
  void SetValueWithoutEvent(T value) { value_ = std::move(value); }
  void SetComparer(Comparer equal) { equal_ = std::move(equal); }

  Unregister Register(Handler handler) { return handlers_.Add(std::move(handler)); }
  // Calls the handler at once with the current value, then registers it: a binding that
  // shows the value now and on every change.
  Unregister RegisterWithInitValue(Handler handler) {
    const T current = value_;
    ListenerList<T>::CallOnce(handler, current, TypeNameOf<Bindable>());
    return Register(std::move(handler));
  }
  void UnRegisterAll() { handlers_.Clear(); }

 private:
  bool Equal(const T& a, const T& b) const {
    if (equal_) return equal_(a, b);
    if constexpr (std::equality_comparable<T>) {
      return a == b;
    } else {
      return false;
    }
  }

  T value_;
  Comparer equal_;
  ListenerList<T> handlers_;
};

}  // namespace engine
