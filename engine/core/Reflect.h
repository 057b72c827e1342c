#pragma once
// Serialized fields. A component lists its serialized fields once, in Reflect(FieldVisitor&);
// the same list drives cloning (copy with references remapped into the clone), reading
// scene documents and writing them back. Only listed fields survive a clone, as in the
// engine the game was written for.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// Type-erased view of one Ref<T> field, so that visitors need no template per target type.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual Object* Get() const = 0;
  // Points the field at the object (or the matching component/transform of an object).
  // Returns false when the object cannot stand for the field's type.
  virtual bool Set(Object* target) = 0;
  virtual const std::type_info& TargetType() const = 0;
};

// Resolves an object to what a Ref<T> field holds: T itself, the transform or a component of T's type.
Object* ResolveRefTarget(Object* target, const std::type_info& want, bool (*accepts)(Object*));

template <class T>
class RefSlotOf final : public RefSlot {
 public:
  explicit RefSlotOf(Ref<T>& ref) : ref_(ref) {}
  Object* Get() const override { return ref_.get(); }
  bool Set(Object* target) override {
    if (!target) {
      ref_.reset();
      return true;
    }
    Object* resolved = ResolveRefTarget(target, typeid(T), &Accepts);
    if (!resolved) return false;
    ref_.reset(static_cast<T*>(dynamic_cast<T*>(resolved)));
    return true;
  }
  const std::type_info& TargetType() const override { return typeid(T); }

 private:
  static bool Accepts(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
  Ref<T>& ref_;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, double& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, glm::vec2& v) = 0;
  virtual void Field(const char* name, glm::vec3& v) = 0;
  virtual void Field(const char* name, glm::vec4& v) = 0;
  virtual void Field(const char* name, glm::quat& v) = 0;
  virtual void Field(const char* name, RefSlot& ref) = 0;
  // A nested record; returns false when the visitor has nothing for it (the record is left as is).
  virtual bool BeginRecord(const char* name) = 0;
  virtual void EndRecord() = 0;
  // A list; returns the number of elements to visit (a reader may ask for a new size).
  virtual size_t BeginList(const char* name, size_t currentSize) = 0;
  virtual void EndList() = 0;
  // Enumerations travel as ints; readers may map names, so the type's name is passed.
  virtual void EnumField(const char* name, int& v, const char* /*enumType*/) { Field(name, v); }
};

template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(std::declval<T&>().Reflect(std::declval<FieldVisitor&>()))>>
    : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Visits one field of any supported type: scalars, strings, glm vectors, Ref<T>, enums,
// records with a Reflect member, and vectors of any of these.
template <class T>
void Visit(FieldVisitor& v, const char* name, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int i = static_cast<int>(value);
    v.EnumField(name, i, typeid(T).name());
    value = static_cast<T>(i);
  } else if constexpr (IsRef<T>::value) {
    using Target = std::remove_pointer_t<decltype(value.get())>;
    RefSlotOf<Target> slot(value);
    v.Field(name, slot);
  } else if constexpr (IsVector<T>::value) {
    size_t n = v.BeginList(name, value.size());
    if (n != value.size()) value.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool b = value[i];
        Visit(v, nullptr, b);
        value[i] = b;
      } else {
        Visit(v, nullptr, value[i]);
      }
    }
    v.EndList();
  } else if constexpr (HasReflect<T>::value) {
    if (v.BeginRecord(name)) {
      value.Reflect(v);
      v.EndRecord();
    }
  } else {
    v.Field(name, value);
  }
}

}  // namespace engine
