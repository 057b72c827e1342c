#pragma once
// Reads serialized fields from a JSON object, by the names a Reflect lists. A field the JSON
// leaves out keeps its default; a key that Reflect does not list is an error, as is a value of
// the wrong kind. References are read in a second pass over the same JSON, once every object
// they may point at exists; the first pass only checks their form.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Reflect.h"

namespace engine {

class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, References };
  // Points `slot` at what a reference value ({"ref": ...} or {"template": ...}) names.
  // Returns an error text, empty on success.
  using RefResolver = std::function<std::string(const Json& ref, RefSlot& slot)>;

  // `owner` begins every place in errors ("/Level/Board (MeshPlate)"); `file` names the document.
  JsonFieldReader(const Json& object, std::string file, std::string owner, Pass pass = Pass::Values,
                  RefResolver resolver = nullptr);

  // Runs `reflect` over the object. In the values pass every key that is neither a listed field
  // nor one of `reserved` (keys the caller reads itself, such as "type") is an error.
  void Read(const std::function<void(FieldVisitor&)>& reflect,
            const std::vector<std::string>& reserved = {});
  template <class T>
  void ReadInto(T& target, const std::vector<std::string>& reserved = {}) {
    Read([&target](FieldVisitor& v) { target.Reflect(v); }, reserved);
  }

  // Empty when `value` is null, {"ref": "id"} or {"template": "path"} (either with an optional
  // "component": "TypeName"); else what is wrong with it.
  static std::string CheckReferenceForm(const Json& value);

  void Field(const char* name, bool& v) override;
  void Field(const char* name, int& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, double& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, glm::vec2& v) override;
  void Field(const char* name, glm::vec3& v) override;
  void Field(const char* name, glm::vec4& v) override;
  void Field(const char* name, glm::quat& v) override;
  void Field(const char* name, RefSlot& ref) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;
  size_t BeginList(const char* name, size_t currentSize) override;
  void EndList() override;
  void EnumField(const char* name, int& v, const char* enumType) override;

 private:
  struct Frame {
    const Json* node;  // an object or an array; null below a record or list the JSON leaves out
    std::string path;  // from the owner: "rings[2].color"
    size_t next = 0;   // the next element of an array
    std::vector<std::string> listed;
  };

  // The value a field reads (a key of the current object or the next element of the current
  // list), or null when the JSON has none; `path` receives the field's place.
  const Json* Next(const char* name, std::string& path);
  // The value to convert in this pass, or null when there is nothing to do.
  const Json* NextValue(const char* name, std::string& path);
  void CheckUnlisted(const Frame& frame, const std::vector<std::string>& reserved) const;
  void ReadFloats(const Json& j, const std::string& path, float* out, size_t n) const;
  [[noreturn]] void Fail(const std::string& path, const std::string& detail) const;
  std::string Place(const std::string& path) const;

  const Json& object_;
  std::string file_;
  std::string owner_;
  Pass pass_;
  RefResolver resolver_;
  std::vector<Frame> frames_;
};

}  // namespace engine
