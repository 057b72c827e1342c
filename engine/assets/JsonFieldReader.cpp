/*
 * Fills C++ records from JSON by acting as the visitor that their Reflect functions call. A stack
 * of frames follows the nesting, and Next finds the JSON for each visited field by key in an
 * object or by position in an array. An absent value leaves the field as it was. Reading happens
 * in two passes over the same JSON: one stores values, checks the form of references and rejects
 * unknown keys, the other only hands references to the resolver.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence free as the deleter. If it fails, the mangled
  // name is used as it stands.
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColour(const std::string& s, glm::vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form is opaque.
  float channel[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  // Each step reads the two digits after position i and fills channel i / 2. "#FF8000" gives 255,
  // 128 and 0, so about (1, 0.5, 0, 1). The result is written after the loop, so a bad digit
  // leaves `out` untouched.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = glm::vec4(channel[0], channel[1], channel[2], channel[3]);
  return true;
}

std::string Got(const Json& j) {
  return ", got " + JsonText::Describe(j);
}

}  // namespace

JsonFieldReader::JsonFieldReader(const Json& object, std::string file, std::string owner, Pass pass,
                                 RefResolver resolver)
    : object_(object),
      file_(std::move(file)),
      owner_(std::move(owner)),
      pass_(pass),
      resolver_(std::move(resolver)) {}

// The whole object forms the bottom frame, with an empty path. Unknown keys can be judged only
// after reflect has run, because the visited names are what make up the list of known ones.
void JsonFieldReader::Read(const std::function<void(FieldVisitor&)>& reflect,
                           const std::vector<std::string>& reserved) {
  if (!object_.is_object()) Fail("", "expected an object" + Got(object_));
  frames_.clear();
  frames_.push_back(Frame{&object_, ""});
  reflect(*this);
  if (pass_ == Pass::Values) CheckUnlisted(frames_.front(), reserved);
  frames_.clear();
}

std::string JsonFieldReader::Place(const std::string& path) const {
  if (owner_.empty()) return path;
  if (path.empty()) return owner_;
  return owner_ + "." + path;
}

void JsonFieldReader::Fail(const std::string& path, const std::string& detail) const {
  throw AssetError(file_, Place(path), detail);
}

// Finds the JSON for the next visited field and sets its path for errors. Null means absent, and
// callers then keep the current value.
const Json* JsonFieldReader::Next(const char* name, std::string& path) {
  Frame& f = frames_.back();
  if (f.node && f.node->is_array()) {
    // Inside a list the name is ignored and the cursor moves on with each visit, so the third
    // element gets a path such as "items[2]".
    const size_t i = f.next++;
    path = f.path + "[" + std::to_string(i) + "]";
    return i < f.node->size() ? &(*f.node)[i] : nullptr;
  }
  const std::string key = name ? name : "";
  path = f.path.empty() ? key : f.path + "." + key;
  // A frame without a node stands for an absent list, so everything visited below it is absent
  // too.
  if (!f.node) return nullptr;
  // Noted before the search, so that keys the document leaves out still appear among the known
  // keys in an error.
  f.listed.push_back(key);
  auto it = f.node->find(key);
  return it == f.node->end() ? nullptr : &*it;
}

// Calls Next even in the reference pass, so that list cursors advance past plain values and
// references after them keep their positions.
const Json* JsonFieldReader::NextValue(const char* name, std::string& path) {
  const Json* j = Next(name, path);
  return pass_ == Pass::Values ? j : nullptr;
}

void JsonFieldReader::CheckUnlisted(const Frame& frame,
                                    const std::vector<std::string>& reserved) const {
  if (!frame.node || !frame.node->is_object()) return;
  auto known = [&](const std::string& key) {
    return std::find(frame.listed.begin(), frame.listed.end(), key) != frame.listed.end() ||
           std::find(reserved.begin(), reserved.end(), key) != reserved.end();
  };
  for (const auto& [key, value] : frame.node->items()) {
    if (known(key)) continue;
    std::string list;
    // Reserved names are left out here because they are appended below; a name in both lists would
    // otherwise show twice.
    for (const auto& l : frame.listed)
      if (std::find(reserved.begin(), reserved.end(), l) == reserved.end())
        list += (list.empty() ? "" : ", ") + l;
    for (const auto& r : reserved) list += (list.empty() ? "" : ", ") + r;
    Fail(frame.path.empty() ? key : frame.path + "." + key,
         "unknown key (known keys: " + (list.empty() ? std::string("none") : list) + ")");
  }
}

// Writes n consecutive floats from `out`, so callers pass the first member of a vector. All
// elements are checked before the first is stored.
void JsonFieldReader::ReadFloats(const Json& j, const std::string& path, float* out,
                                 size_t n) const {
  bool ok = j.is_array() && j.size() == n;
  for (size_t i = 0; ok && i < n; ++i) ok = j[i].is_number();
  if (!ok) Fail(path, "expected an array of " + std::to_string(n) + " numbers" + Got(j));
  for (size_t i = 0; i < n; ++i) out[i] = j[i].get<float>();
}

void JsonFieldReader::Field(const char* name, bool& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  if (!j->is_boolean()) Fail(path, "expected true or false" + Got(*j));
  v = j->get<bool>();
}

void JsonFieldReader::Field(const char* name, int& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  // Unsigned values are compared as unsigned, because one above the range of long long would turn
  // negative if read as signed. 3000000000, for example, exceeds INT_MAX and is refused.
  if (j->is_number_unsigned()) {
    if (j->get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX))
      Fail(path, "the integer " + j->dump() + " is out of range");
  } else if (j->is_number_integer()) {
    long long x = j->get<long long>();
    if (x < INT_MIN || x > INT_MAX) Fail(path, "the integer " + j->dump() + " is out of range");
  } else {
    Fail(path, "expected an integer" + Got(*j));
  }
  v = j->get<int>();
}

void JsonFieldReader::Field(const char* name, float& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  if (!j->is_number()) Fail(path, "expected a number" + Got(*j));
  v = j->get<float>();
}

void JsonFieldReader::Field(const char* name, double& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  if (!j->is_number()) Fail(path, "expected a number" + Got(*j));
  v = j->get<double>();
}

void JsonFieldReader::Field(const char* name, std::string& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  if (!j->is_string()) Fail(path, "expected a string" + Got(*j));
  v = j->get<std::string>();
}

void JsonFieldReader::Field(const char* name, glm::vec2& v) {
  std::string path;
  if (const Json* j = NextValue(name, path)) ReadFloats(*j, path, &v.x, 2);
}

void JsonFieldReader::Field(const char* name, glm::vec3& v) {
  std::string path;
  if (const Json* j = NextValue(name, path)) ReadFloats(*j, path, &v.x, 3);
}

void JsonFieldReader::Field(const char* name, glm::vec4& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  if (j->is_string()) {
    if (!ParseHexColour(j->get<std::string>(), v))
      Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"" + Got(*j));
    return;
  }
  // Checked here and not through ReadFloats so that the message can also mention the colour form.
  bool ok = j->is_array() && j->size() == 4;
  for (size_t i = 0; ok && i < 4; ++i) ok = (*j)[i].is_number();
  if (!ok) Fail(path, "expected an array of 4 numbers or a colour \"#RRGGBB\"" + Got(*j));
  for (int i = 0; i < 4; ++i) v[i] = (*j)[i].get<float>();
}

void JsonFieldReader::Field(const char* name, glm::quat& v) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  // The length decides the meaning: three numbers are Euler angles in degrees, four are a
  // quaternion.
  if (j->is_array() && j->size() == 3) {
    glm::vec3 euler;
    ReadFloats(*j, path, &euler.x, 3);
    v = QuatFromEulerDegrees(euler);
    return;
  }
  if (!j->is_array() || j->size() != 4)
    Fail(path, "expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]" + Got(*j));
  float q[4];
  ReadFloats(*j, path, q, 4);
  // Documents put w last while glm's constructor takes it first, so [0, 0, 0, 1] becomes the
  // identity.
  glm::quat read(q[3], q[0], q[1], q[2]);
  // Normalising divides by the length, so a length near zero has to be refused first. Other
  // lengths are accepted and scaled to 1.
  if (glm::length(read) < 1e-6f) Fail(path, "a quaternion of length 0 is no rotation");
  v = glm::normalize(read);
}

// Returns an empty string for a well-formed reference and otherwise the fault text. It looks only
// at the shape; whether the id or template exists is left to the resolver.
std::string JsonFieldReader::CheckReferenceForm(const Json& value) {
  static const std::string kForms =
      "expected a reference {\"ref\": \"id\"} or {\"template\": \"path\"}, "
      "optionally with \"component\": \"TypeName\", or null";
  if (value.is_null()) return {};
  if (!value.is_object()) return kForms + Got(value);
  const bool byId = value.contains("ref"), byTemplate = value.contains("template");
  // Equal flags mean that both keys are present or neither is, and each of these is a fault.
  if (byId == byTemplate) return kForms + Got(value);
  for (const auto& [key, v] : value.items()) {
    if (key != "ref" && key != "template" && key != "component")
      return "a reference has no key \"" + key + "\"; " + kForms;
    if (!v.is_string() || v.get<std::string>().empty())
      return "\"" + key + "\" of a reference is a non-empty string" + Got(v);
  }
  return {};
}

void JsonFieldReader::Field(const char* name, RefSlot& ref) {
  std::string path;
  // Uses Next and not NextValue because references take part in both passes.
  const Json* j = Next(name, path);
  if (!j) return;
  if (pass_ == Pass::Values) {
    if (std::string fault = CheckReferenceForm(*j); !fault.empty()) Fail(path, fault);
    return;
  }
  if (!resolver_) return;
  if (std::string fault = resolver_(*j, ref); !fault.empty()) Fail(path, fault);
}

// On false no frame has been pushed, so EndRecord must be called only after a true result.
bool JsonFieldReader::BeginRecord(const char* name) {
  std::string path;
  const Json* j = Next(name, path);
  if (!j) return false;
  if (!j->is_object()) Fail(path, "expected an object" + Got(*j));
  frames_.push_back(Frame{j, path});
  return true;
}

void JsonFieldReader::EndRecord() {
  if (pass_ == Pass::Values) CheckUnlisted(frames_.back(), {});
  frames_.pop_back();
}

// Pushes a frame even when the list is absent, so EndList has one to pop either way. The current
// size is then returned, and the existing elements are visited without being changed.
size_t JsonFieldReader::BeginList(const char* name, size_t currentSize) {
  std::string path;
  const Json* j = Next(name, path);
  if (j && !j->is_array()) Fail(path, "expected an array" + Got(*j));
  frames_.push_back(Frame{j, path});
  return j ? j->size() : currentSize;
}

void JsonFieldReader::EndList() {
  frames_.pop_back();
}

void JsonFieldReader::EnumField(const char* name, int& v, const char* enumType) {
  std::string path;
  const Json* j = NextValue(name, path);
  if (!j) return;
  const std::string type = enumType ? enumType : "";
  const EnumNames::Table* table = EnumNames::Find(type);
  // A number is taken without being looked up in the table, so enums with no registered names can
  // still be read.
  if (j->is_number_integer()) {
    long long x = j->get<long long>();
    if (x < INT_MIN || x > INT_MAX) Fail(path, "the integer " + j->dump() + " is out of range");
    v = static_cast<int>(x);
    return;
  }
  if (j->is_string()) {
    if (!table)
      Fail(path, "expected a number: no names are registered for the enum " +
                     Demangle(type.c_str()) + Got(*j));
    // Names must match exactly, including case. An unknown one is reported together with the names
    // the table offers.
    if (auto value = EnumNames::ValueOf(type, j->get<std::string>())) {
      v = *value;
      return;
    }
    Fail(path, "unknown name " + j->dump() + " (names: " + EnumNames::List(*table) + ")");
  }
  Fail(path, std::string(table ? "expected a name or a number" : "expected a number") + Got(*j));
}

}  // namespace engine
