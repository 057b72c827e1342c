#pragma once
// Writes serialized fields into a JSON object, in the form JsonFieldReader reads back: vectors
// and colours as arrays, rotations as Euler degrees (as a quaternion [x, y, z, w] where Euler
// angles would not read back as the same rotation), enums by name where names are registered.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Reflect.h"

namespace engine {

class JsonFieldWriter final : public FieldVisitor {
 public:
  // The JSON for a reference to `target` (never null: empty references write null).
  using RefWriter = std::function<Json(Object& target, const std::string& place)>;

  // `file` and `owner` name the place in errors, as for the reader.
  JsonFieldWriter(std::string file, std::string owner, RefWriter refs = nullptr);

  Json Write(const std::function<void(FieldVisitor&)>& reflect);
  template <class T>
  Json WriteFrom(T& source) {
    return Write([&source](FieldVisitor& v) { source.Reflect(v); });
  }

  void Field(const char* name, bool& v) override { Put(name, v); }
  void Field(const char* name, int& v) override { Put(name, v); }
  void Field(const char* name, float& v) override;
  void Field(const char* name, double& v) override;
  void Field(const char* name, std::string& v) override { Put(name, v); }
  void Field(const char* name, glm::vec2& v) override;
  void Field(const char* name, glm::vec3& v) override;
  void Field(const char* name, glm::vec4& v) override;
  void Field(const char* name, glm::quat& v) override;
  void Field(const char* name, RefSlot& ref) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override { frames_.pop_back(); }
  size_t BeginList(const char* name, size_t currentSize) override;
  void EndList() override { frames_.pop_back(); }
  void EnumField(const char* name, int& v, const char* enumType) override;

 private:
  struct Frame {
    Json* node;
    std::string path;
  };
  Json& Put(const char* name, Json value);
  std::string PathOf(const char* name) const;
  Json Numbers(const char* name, const float* values, size_t n) const;
  void CheckFinite(const char* name, double v) const;

  std::string file_;
  std::string owner_;
  RefWriter refs_;
  std::vector<Frame> frames_;
};

}  // namespace engine
