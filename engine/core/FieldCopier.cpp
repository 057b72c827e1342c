/*
 * Copies serialized fields between components by visiting them twice: Capture records the source's
 * values in a flat list, and Apply hands them to the destination in the same order. Values are
 * matched by position, not by field name, so both Reflect calls must visit alike. ResolveRefTarget
 * is separate and finds an object of a wanted type on or beside a given one.
 */
#include "engine/core/FieldCopier.h"

#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace {

using Value = std::variant<bool, int, float, double, std::string, glm::vec2, glm::vec3, glm::vec4,
                           glm::quat, Object*, size_t>;

class Capture final : public FieldVisitor {
 public:
  std::vector<Value> values;
  void Field(const char*, bool& v) override { values.emplace_back(v); }
  void Field(const char*, int& v) override { values.emplace_back(v); }
  void Field(const char*, float& v) override { values.emplace_back(v); }
  void Field(const char*, double& v) override { values.emplace_back(v); }
  void Field(const char*, std::string& v) override { values.emplace_back(v); }
  void Field(const char*, glm::vec2& v) override { values.emplace_back(v); }
  void Field(const char*, glm::vec3& v) override { values.emplace_back(v); }
  void Field(const char*, glm::vec4& v) override { values.emplace_back(v); }
  void Field(const char*, glm::quat& v) override { values.emplace_back(v); }
  void Field(const char*, RefSlot& r) override { values.emplace_back(r.Get()); }
  bool BeginRecord(const char*) override { return true; }
  void EndRecord() override {}
  // The count goes into the same stream as the elements, so Apply must take it at the same point.
  size_t BeginList(const char*, size_t n) override {
    values.emplace_back(n);
    return n;
  }
  void EndList() override {}
};

// Holds references to the values and the remap table, so both must outlive it.
class Apply final : public FieldVisitor {
 public:
  Apply(const std::vector<Value>& v, const std::map<const Object*, Object*>& remap)
      : values_(v), remap_(remap) {}
  template <class T>
  void Take(T& out) {
    // A missing value or one of another type leaves the field as it was. The position still moves
    // on, so later fields stay lined up.
    if (pos_ < values_.size())
      if (auto* p = std::get_if<T>(&values_[pos_])) out = *p;
    ++pos_;
  }
  void Field(const char*, bool& v) override { Take(v); }
  void Field(const char*, int& v) override { Take(v); }
  void Field(const char*, float& v) override { Take(v); }
  void Field(const char*, double& v) override { Take(v); }
  void Field(const char*, std::string& v) override { Take(v); }
  void Field(const char*, glm::vec2& v) override { Take(v); }
  void Field(const char*, glm::vec3& v) override { Take(v); }
  void Field(const char*, glm::vec4& v) override { Take(v); }
  void Field(const char*, glm::quat& v) override { Take(v); }
  void Field(const char*, RefSlot& r) override {
    Object* o = nullptr;
    Take(o);
    // A reference to an object in the table is swapped for its counterpart; one without an entry
    // keeps pointing at what the source points at.
    if (auto it = remap_.find(o); it != remap_.end()) o = it->second;
    r.Set(o);
  }
  bool BeginRecord(const char*) override { return true; }
  void EndRecord() override {}
  size_t BeginList(const char*, size_t n) override {
    // Replaces the destination's own count with the source's, so the caller is told the length
    // that was captured.
    Take(n);
    return n;
  }
  void EndList() override {}

 private:
  const std::vector<Value>& values_;
  const std::map<const Object*, Object*>& remap_;
  size_t pos_ = 0;
};

}  // namespace

void FieldCopier::Copy(Component& src, Component& dst, const std::map<const Object*, Object*>& remap) {
  Capture cap;
  src.Reflect(cap);
  Apply apply(cap.values, remap);
  dst.Reflect(apply);
}

// Tries the target itself first, then its game object, then that object's transform or components.
// Given a Transform where some other component type is wanted, it steps to the owning game object
// and returns the first component there that accepts approves, or null.
Object* ResolveRefTarget(Object* target, const std::type_info& want, bool (*accepts)(Object*)) {
  if (!target) return nullptr;
  if (accepts(target)) return target;
  GameObject* go = dynamic_cast<GameObject*>(target);
  // A target that is not a game object leads to one through its owner; any other kind of object
  // ends the search with null.
  if (!go) {
    if (auto* t = dynamic_cast<Transform*>(target))
      go = &t->gameObject();
    else if (auto* c = dynamic_cast<Component*>(target))
      go = &c->gameObject();
  }
  if (!go) return nullptr;
  if (accepts(go)) return go;
  if (want == typeid(Transform)) return &go->transform();
  for (const auto& c : go->components())
    if (accepts(c.get())) return c.get();
  return nullptr;
}

}  // namespace engine
