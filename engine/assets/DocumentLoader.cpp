/*
 * Turns a JSON document into live game objects in two passes. The first walks the tree, creates
 * objects and components, fills in their plain fields and notes ids. The second visits the
 * components again and points their reference slots at ids or templates, so a reference may name
 * something that stands later in the document. Roots are held inactive until both passes are done
 * and are then activated together; a fault in either pass destroys them and goes on to the caller.
 * The public load functions differ in where the JSON comes from and which scene receives it.
 */
#include "engine/assets/DocumentLoader.h"

#include <unordered_map>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

// The keys of an object besides the ones read through ObjectKeys.
const std::vector<std::string> kObjectSubtrees = {"transform", "components", "children"};
// The keys of a component entry that are no fields of the component.
const std::vector<std::string> kComponentKeys = {"type", "id", "enabled"};

// The initial values are what an absent key means. DocumentWriter omits active, layer and tag when
// they equal these values, so a change here must be made there too.
struct ObjectKeys {
  std::string name;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  std::string id;
  void Reflect(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "active", active);
    Visit(v, "layer", layer);
    Visit(v, "tag", tag);
    Visit(v, "id", id);
  }
};

// glm takes w first, so the rotation default is the identity. DocumentWriter leaves out a
// position, rotation or scale equal to these defaults.
struct TransformKeys {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  void Reflect(FieldVisitor& v) {
    Visit(v, "position", position);
    Visit(v, "rotation", rotation);
    Visit(v, "scale", scale);
  }
};

std::string ShortName(const std::type_info& type) {
  return ShortTypeName(DemangledName(type));
}

// Reduces an object, component or transform to the game object it belongs to, and gives null for
// any other kind of Object.
GameObject* ObjectOf(Object* o) {
  if (auto* go = dynamic_cast<GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  if (auto* t = dynamic_cast<Transform*>(o)) return &t->gameObject();
  return nullptr;
}

// One load: builds the tree, then resolves references once every id is known.
class Builder {
 public:
  Builder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

  // References are resolved before activation, so code that runs on waking finds its fields and
  // references filled in.
  std::vector<GameObject*> Build(const Json& document, Transform* parent, bool oneRoot) {
    try {
      BuildRoots(document, parent, oneRoot);
      ResolveReferences();
    } catch (...) {
      // Nothing has woken yet, so the half-built tree goes without callbacks.
      for (auto& [root, active] : roots_) scene_.DestroyImmediate(root);
      // Rethrown unchanged, so the caller gets the original fault with its file and place.
      throw;
    }
    std::vector<GameObject*> out;
    scene_.ActivateTogether(roots_);
    for (auto& [root, active] : roots_) {
      out.push_back(root);
    }
    return out;
  }

 private:
  // A component whose references still have to be resolved. The json pointer leads into the
  // caller's document, which must therefore stay alive and unmoved until Build returns.
  struct Pending {
    Component* component;
    const Json* json;
    std::string owner;
  };
  // What an id stands for, with the place that claimed it so that a duplicate can be reported
  // against the first holder.
  struct Named {
    Object* target;
    std::string place;
  };

  [[noreturn]] void Fail(const std::string& place, const std::string& detail) const {
    throw AssetError(file_, place, detail);
  }

  void BuildRoots(const Json& doc, Transform* parent, bool oneRoot) {
    if (!doc.is_object())
      Fail("", "a document is one object, or {\"objects\": [...]} for several; got " +
                   JsonText::Describe(doc));
    // An object with a "name" counts as a single root even if it also has "objects"; that key then
    // meets the unknown-key check of an ordinary object.
    if (!doc.contains("objects") || doc.contains("name")) {
      BuildObject(doc, parent, "", "");
      return;
    }
    if (oneRoot) Fail("", "a template has one root object, not a list of \"objects\"");
    for (const auto& [key, value] : doc.items())
      if (key != "objects")
        Fail(key, "unknown key (a document of several roots has only \"objects\")");
    const Json& list = doc["objects"];
    if (!list.is_array()) Fail("objects", "expected an array" + Got(list));
    // An empty list is accepted and yields no roots. The index serves as the place in errors, for
    // example objects[2], until the entry's name has been read.
    for (size_t i = 0; i < list.size(); ++i)
      BuildObject(list[i], parent, "", "objects[" + std::to_string(i) + "]");
  }

  static std::string Got(const Json& j) { return ", got " + JsonText::Describe(j); }

  // Objects and components share one id space. An empty id means none was given and is not
  // recorded. On a duplicate, emplace keeps the first entry, whose place goes into the message.
  void Remember(const std::string& id, Object* target, const std::string& place) {
    if (id.empty()) return;
    auto [it, added] = ids_.emplace(id, Named{target, place});
    if (!added) Fail(place + ".id", "the id \"" + id + "\" is already used by " + it->second.place);
  }

  // `where` names the entry for faults found before its name is known.
  GameObject* BuildObject(const Json& j, Transform* parent, const std::string& parentPath,
                          const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object" + Got(j));
    // The name is checked by hand before the other keys because it forms the path that later
    // errors carry: a child "Lamp" under "/Room" reports as "/Room/Lamp".
    auto name = j.find("name");
    if (name == j.end()) Fail(where, "an object needs a \"name\"");
    if (!name->is_string()) Fail(where + ".name", "expected a string" + Got(*name));
    const std::string path = parentPath + "/" + name->get<std::string>();

    ObjectKeys keys;
    // The subtrees are passed as reserved keys so that the unknown-key check lets them through;
    // they are read further down.
    JsonFieldReader(j, file_, path).ReadInto(keys, kObjectSubtrees);
    if (keys.layer < 0 || keys.layer > 31)
      Fail(path + ".layer", "expected a layer 0..31, got " + std::to_string(keys.layer));
    // An absent id also leaves keys.id empty, so the document itself is asked whether the key was
    // written.
    if (j.contains("id") && keys.id.empty()) Fail(path + ".id", "an id is a non-empty string");

    GameObject* go = scene_.CreateObject(keys.name, parent);
    // An empty parent path marks a document root, even when the root hangs below an existing
    // transform in the scene. Every nested object gets a path of at least "/" and so takes the
    // other branch.
    if (parentPath.empty()) {
      // Held inactive until the whole document is in place.
      go->SetActive(false);
      // Remembers the active state the document asked for, which ActivateTogether receives once
      // everything is built.
      roots_.emplace_back(go, keys.active);
    } else {
      go->SetActive(keys.active);
    }
    go->SetLayer(keys.layer);
    go->SetTag(keys.tag);
    Remember(keys.id, go, path);

    if (auto t = j.find("transform"); t != j.end()) ReadTransform(*t, *go, path);
    if (auto list = j.find("components"); list != j.end()) {
      if (!list->is_array()) Fail(path + ".components", "expected an array" + Got(*list));
      for (size_t i = 0; i < list->size(); ++i)
        AddComponent((*list)[i], *go, path, path + ".components[" + std::to_string(i) + "]");
    }
    if (auto children = j.find("children"); children != j.end()) {
      if (!children->is_array()) Fail(path + ".children", "expected an array" + Got(*children));
      // Children are built depth first with this object's path as their prefix. They sit below an
      // inactive root, so their own active flag can be set at once.
      for (size_t i = 0; i < children->size(); ++i)
        BuildObject((*children)[i], &go->transform(), path,
                    path + ".children[" + std::to_string(i) + "]");
    }
    return go;
  }

  void ReadTransform(const Json& t, GameObject& go, const std::string& path) {
    const std::string owner = path + ".transform";
    if (!t.is_object()) Fail(owner, "expected an object" + Got(t));
    TransformKeys keys;
    auto scale = t.find("scale");
    if (scale != t.end() && scale->is_number()) {
      // One number scales uniformly.
      Json uniform = t;
      // The copy is changed because the document is const and still needed. A scale of 2 becomes
      // [2, 2, 2] and then passes through the same vec3 reading as a written array.
      uniform["scale"] = Json::array({*scale, *scale, *scale});
      JsonFieldReader(uniform, file_, owner).ReadInto(keys);
    } else {
      JsonFieldReader(t, file_, owner).ReadInto(keys);
    }
    go.transform().SetLocalPosition(keys.position);
    go.transform().SetLocalRotation(keys.rotation);
    go.transform().SetLocalScale(keys.scale);
  }

  void AddComponent(const Json& j, GameObject& go, const std::string& path,
                    const std::string& where) {
    if (!j.is_object()) Fail(where, "expected a component {\"type\": ...}" + Got(j));
    auto type = j.find("type");
    if (type == j.end()) Fail(where, "a component needs a \"type\"");
    if (!type->is_string()) Fail(where + ".type", "expected a type name" + Got(*type));
    const std::string typeName = type->get<std::string>();
    // Errors about fields name the object and the type, such as "/Room/Lamp (Light)", while faults
    // found before the type is known use the index in `where`.
    const std::string owner = path + " (" + typeName + ")";
    std::unique_ptr<Component> made = ComponentRegistry::Global().Create(typeName);
    if (!made) Fail(where, "unknown component type \"" + typeName + "\"");

    // The flag is set before the component is attached, so the object receives it in its final
    // enabled state.
    if (auto enabled = j.find("enabled"); enabled != j.end()) {
      if (!enabled->is_boolean())
        Fail(owner + ".enabled", "expected true or false" + Got(*enabled));
      made->SetEnabled(enabled->get<bool>());
    }
    std::string id;
    if (auto idValue = j.find("id"); idValue != j.end()) {
      if (!idValue->is_string() || idValue->get<std::string>().empty())
        Fail(owner + ".id", "an id is a non-empty string" + Got(*idValue));
      id = idValue->get<std::string>();
    }
    Component* c = go.AddComponent(std::move(made));
    Remember(id, c, owner);
    // This pass stores plain values and checks only the form of references; the ids they name may
    // not have been read yet.
    JsonFieldReader(j, file_, owner).Read([c](FieldVisitor& v) { c->Reflect(v); }, kComponentKeys);
    // Queued after its values were read, so a component with a faulty field does not reach the
    // reference pass.
    pending_.push_back(Pending{c, &j, owner});
  }

  // Runs the same Reflect functions a second time. In this pass the reader skips plain values and
  // hands just the references to Resolve, so fields set earlier stay as they are.
  void ResolveReferences() {
    auto resolve = [this](const Json& ref, RefSlot& slot) { return Resolve(ref, slot); };
    for (const Pending& p : pending_) {
      Component* c = p.component;
      JsonFieldReader(*p.json, file_, p.owner, JsonFieldReader::Pass::References, resolve)
          .Read([c](FieldVisitor& v) { c->Reflect(v); });
    }
  }

  // Returns an empty string on success and otherwise the fault text, to which the reader adds file
  // and place. The first pass has already checked the form, so the keys used here are known to
  // hold non-empty strings.
  std::string Resolve(const Json& ref, RefSlot& slot) {
    if (ref.is_null()) {
      slot.Set(nullptr);
      return {};
    }
    Object* target = nullptr;
    std::string what;
    // CheckReferenceForm admits exactly one of "ref" and "template", so without "ref" the entry
    // must have "template".
    if (auto id = ref.find("ref"); id != ref.end()) {
      auto it = ids_.find(id->get<std::string>());
      if (it == ids_.end()) return "no object or component has the id " + id->dump();
      target = it->second.target;
      what = id->dump() + " (" + it->second.place + ")";
    } else {
      const std::string path = ref["template"].get<std::string>();
      Runtime* runtime = Runtime::TryCurrent();
      if (!runtime) return "a template reference needs a running engine";
      try {
        // Fetching a template may load another file. Its AssetError becomes part of this fault's
        // text, so the message shows both the reference and the trouble inside the template.
        target = &TemplateLibrary::Of(*runtime).Get(path);
      } catch (const AssetError& e) {
        return "template \"" + path + "\": " + e.what();
      }
      what = "template \"" + path + "\"";
    }
    if (auto picked = ref.find("component"); picked != ref.end()) {
      const std::string typeName = picked->get<std::string>();
      // The search starts from the owning object, so "component" also works when the id names a
      // component: it then picks among that component and its siblings.
      GameObject* go = ObjectOf(target);
      Component* found = nullptr;
      for (const auto& c : go->components()) {
        // The exact runtime type is compared by its registered name, so the name of a base class
        // does not match a derived component. The first live match is taken.
        const std::string* n = ComponentRegistry::Global().NameOf(typeid(*c));
        if (n && *n == typeName && !c->isDestroyed()) {
          found = c.get();
          break;
        }
      }
      if (!found) return what + " has no " + typeName + " component";
      target = found;
    }
    const std::string wanted = ShortName(slot.TargetType());
    const bool fits = slot.Set(target);
    // An id names one component; the slot must not quietly take a sibling of another type.
    if (auto* named = dynamic_cast<Component*>(target)) {
      auto* got = dynamic_cast<Component*>(slot.Get());
      // A slot for game objects holds no component after Set, so `got` is null there and the
      // target is accepted.
      if (!fits || (got && got != named)) {
        slot.Set(nullptr);
        return what + " is a " + ShortName(typeid(*named)) + ", not a " + wanted;
      }
    }
    if (!fits) return what + " has no " + wanted + " component";
    return {};
  }

  Scene& scene_;
  std::string file_;
  // Document roots with the active state each should end up in; also the list of what to destroy
  // after a fault.
  std::vector<std::pair<GameObject*, bool>> roots_;
  std::unordered_map<std::string, Named> ids_;
  std::vector<Pending> pending_;
};

// Needs a current Runtime, since templates are kept in a scene that it owns apart from the played
// ones.
Scene& TemplateScene() {
  return Runtime::Current().templates();
}

}  // namespace

std::vector<GameObject*> DocumentLoader::LoadFile(Scene& scene, const std::string& path,
                                                  Transform* parent) {
  return LoadText(scene, AssetPaths::ReadText(path), path, parent);
}

std::vector<GameObject*> DocumentLoader::LoadText(Scene& scene, std::string_view text,
                                                  const std::string& file, Transform* parent) {
  return Load(scene, JsonText::Parse(text, file), file, parent);
}

std::vector<GameObject*> DocumentLoader::Load(Scene& scene, const Json& document,
                                              const std::string& file, Transform* parent) {
  // Each load has its own Builder, so ids are unique per document and loading the same file twice
  // causes no clash.
  return Builder(scene, file).Build(document, parent, false);
}

GameObject& DocumentLoader::LoadTemplateFile(const std::string& path) {
  return LoadTemplateText(AssetPaths::ReadText(path), path);
}

GameObject& DocumentLoader::LoadTemplateText(std::string_view text, const std::string& file) {
  return LoadTemplate(JsonText::Parse(text, file), file);
}

GameObject& DocumentLoader::LoadTemplate(const Json& document, const std::string& file) {
  // With oneRoot set, Build either throws or returns one root, so front() has an element to give.
  return *Builder(TemplateScene(), file).Build(document, nullptr, true).front();
}

}  // namespace engine
