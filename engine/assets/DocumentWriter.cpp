/*
 * Turns live objects into the JSON that DocumentLoader reads. It first collects the objects and
 * components of all roots, then runs every component's Reflect once with a probe to learn which of
 * them are referenced and to give those ids. Only then does it write the tree, since an object's
 * id stands before the references that may point to it from further on. Values equal to the
 * loader's defaults are left out to keep documents short.
 */
#include "engine/assets/DocumentWriter.h"

#include <map>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonFieldWriter.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Must equal the default tag in the loader's ObjectKeys, because a tag left out here reads back as
// that default.
const char* const kDefaultTag = "Untagged";

class Writer {
 public:
  explicit Writer(std::string file) : file_(std::move(file)) {}

  Json Write(const std::vector<GameObject*>& roots, bool several) {
    // Every root is collected before any probe runs, so a reference from the first root into the
    // second counts as inside.
    for (GameObject* r : roots) Collect(*r);
    // First pass: learn which objects are referenced, so that they carry ids when written.
    for (Component* c : components_) {
      // The callback gives out ids as a side effect; the null it returns and the JSON the probe
      // builds are thrown away.
      JsonFieldWriter probe(file_, OwnerOf(*c), [this](Object& target, const std::string&) {
        Target(target);
        return Json();
      });
      probe.Write([c](FieldVisitor& v) { c->Reflect(v); });
    }
    if (!several) return WriteObject(*roots.front());
    Json list = Json::array();
    for (GameObject* r : roots) list.push_back(WriteObject(*r));
    return Json{{"objects", std::move(list)}};
  }

 private:
  static std::string OwnerOf(const Component& c) {
    const std::string* name = ComponentRegistry::Global().NameOf(typeid(c));
    return c.gameObject().Path() + " (" + (name ? *name : c.TypeName()) + ")";
  }

  // Destroyed components and children are skipped here just as in WriteObject, so no id goes to
  // something that will not be written.
  void Collect(GameObject& go) {
    objects_.insert(&go);
    for (const auto& c : go.components())
      if (!c->isDestroyed()) {
        components_.push_back(c.get());
        inTree_.insert(c.get());
      }
    for (Transform* child : go.transform().children())
      if (!child->gameObject().isDestroyed()) Collect(child->gameObject());
  }

  bool Inside(Object* o) const {
    if (auto* go = dynamic_cast<GameObject*>(o)) return objects_.count(go) > 0;
    return inTree_.count(o) > 0;
  }

  // Transforms are written as their objects; components keep their own ids so that a
  // reference reads back to the very component it held.
  static Object* Holder(Object& target) {
    if (auto* t = dynamic_cast<Transform*>(&target)) return &t->gameObject();
    return &target;
  }

  // Gives the target an id the first time it is referenced. Targets outside the tree are passed
  // over without a fault here, and Reference decides about them when the field is written.
  void Target(Object& target) {
    Object* holder = Holder(target);
    if (!Inside(holder) || ids_.count(holder)) return;
    std::string base;
    if (auto* go = dynamic_cast<GameObject*>(holder)) {
      base = go->name();
    } else {
      // Inside has let through either a collected game object or a member of inTree_, which holds
      // only components, so the static cast holds.
      auto* c = static_cast<Component*>(holder);
      const std::string* name = ComponentRegistry::Global().NameOf(typeid(*c));
      base = c->gameObject().name() + "." + (name ? *name : c->TypeName());
    }
    std::string id = base;
    // Insertion into used_ fails while the name is taken. Three referenced objects called "Door"
    // become "Door", "Door#2" and "Door#3".
    for (int n = 2; !used_.insert(id).second; ++n) id = base + "#" + std::to_string(n);
    ids_[holder] = id;
  }

  // Tries an id inside the document first, then a template known to the library, and throws if
  // neither fits. A component of a template is looked up through its game object and named by type
  // in "component".
  Json Reference(Object& target, const std::string& place) {
    Object* holder = Holder(target);
    if (auto it = ids_.find(holder); it != ids_.end()) return Json{{"ref", it->second}};
    GameObject* go = dynamic_cast<GameObject*>(holder);
    auto* component = dynamic_cast<Component*>(holder);
    if (component) go = &component->gameObject();
    if (Runtime* rt = Runtime::TryCurrent(); rt && go) {
      if (auto* library = rt->FindSystem<TemplateLibrary>()) {
        if (const std::string* path = library->PathOf(*go)) {
          Json out{{"template", *path}};
          if (component) {
            const std::string* name = ComponentRegistry::Global().NameOf(typeid(*component));
            if (!name)
              throw AssetError(file_, place, "the referenced component type is not registered");
            out["component"] = *name;
          }
          return out;
        }
      }
    }
    const std::string where = go ? go->Path() : std::string("an object of another kind");
    throw AssetError(file_, place, "refers to " + where + ", which is outside the written objects");
  }

  // Writes one object and, by recursion, its children. Keys are added in reading order, which the
  // ordered Json type keeps.
  Json WriteObject(GameObject& go) {
    const std::string path = go.Path();
    Json out = Json::object();
    out["name"] = go.name();
    // Takes the object's own flag, so an object that is inactive just because of its parent is not
    // written as inactive.
    if (!go.activeSelf()) out["active"] = false;
    if (go.layer() != 0) out["layer"] = go.layer();
    if (go.tag() != kDefaultTag) out["tag"] = go.tag();
    if (auto it = ids_.find(&go); it != ids_.end()) out["id"] = it->second;

    Transform& t = go.transform();
    glm::vec3 position = t.localPosition(), scale = t.localScale();
    glm::quat rotation = t.localRotation();
    JsonFieldWriter placement(file_, path + ".transform");
    // Comparison with the defaults is exact, so even a tiny deviation is written. If nothing
    // differs, the result is empty and "transform" is left out.
    Json transform = placement.Write([&](FieldVisitor& v) {
      if (position != glm::vec3(0.0f)) v.Field("position", position);
      if (rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) v.Field("rotation", rotation);
      if (scale != glm::vec3(1.0f)) v.Field("scale", scale);
    });
    // Folds equal factors into one number, [2, 2, 2] into 2, which the loader spreads over the
    // three axes again.
    if (auto s = transform.find("scale");
        s != transform.end() && scale.x == scale.y && scale.y == scale.z)
      *s = (*s)[0];
    if (!transform.empty()) out["transform"] = std::move(transform);

    Json components = Json::array();
    for (const auto& owned : go.components()) {
      Component* c = owned.get();
      if (c->isDestroyed()) continue;
      const std::string* type = ComponentRegistry::Global().NameOf(typeid(*c));
      // The loader creates components by registered name, so a type without one could not be read
      // back.
      if (!type)
        throw AssetError(file_, path, "the component type " + c->TypeName() + " is not registered");
      const std::string owner = path + " (" + *type + ")";
      Json entry{{"type", *type}};
      if (auto it = ids_.find(c); it != ids_.end()) entry["id"] = it->second;
      if (!c->enabled()) entry["enabled"] = false;
      JsonFieldWriter fields(file_, owner, [this](Object& target, const std::string& place) {
        return Reference(target, place);
      });
      Json values = fields.Write([c](FieldVisitor& v) { c->Reflect(v); });
      // Fields are merged beside "type", "id" and "enabled", since a component entry is one flat
      // object.
      for (auto& [key, value] : values.items()) entry[key] = std::move(value);
      components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);

    Json children = Json::array();
    for (Transform* child : t.children())
      if (!child->gameObject().isDestroyed()) children.push_back(WriteObject(child->gameObject()));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
  }

  std::string file_;
  std::set<const GameObject*> objects_;
  std::set<const Object*> inTree_;
  std::vector<Component*> components_;
  // The probe pass fills this map, and the writing pass only looks ids up in it.
  std::map<const Object*, std::string> ids_;
  std::set<std::string> used_;
};

}  // namespace

Json DocumentWriter::Write(GameObject& root, const std::string& file) {
  return Writer(file).Write({&root}, false);
}

// Uses the "objects" form even for a single root, unlike the overload above.
Json DocumentWriter::Write(const std::vector<GameObject*>& roots, const std::string& file) {
  return Writer(file).Write(roots, true);
}

}  // namespace engine
