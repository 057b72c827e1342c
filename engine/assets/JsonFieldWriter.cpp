/*
 * Builds a JSON object by letting a reflect callback visit the writer field by field. A stack of
 * frames points at the object or array being filled: Put adds a value to the top one, BeginRecord
 * and BeginList push a new child, and the matching End calls pop it. Floating-point fields must be
 * finite, and one that is not ends the whole write with an AssetError that names its place.
 */
#include "engine/assets/JsonFieldWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The shortest decimal that reads back as the same float, so that 0.1f is written "0.1" and
// not "0.10000000149011612".
Json ShortFloat(float v) {
  char buf[32];
  auto written = std::to_chars(buf, buf + sizeof buf, v);
  double shortest = v;
  // Reading the short digits back as a double gives the number that prints with those same digits:
  // 0.1f becomes "0.1" and then the double 0.1. If the conversion fails, the plainly widened float
  // is kept.
  if (written.ec == std::errc()) std::from_chars(buf, written.ptr, shortest);
  return shortest;
}

}  // namespace

JsonFieldWriter::JsonFieldWriter(std::string file, std::string owner, RefWriter refs)
    : file_(std::move(file)), owner_(std::move(owner)), refs_(std::move(refs)) {}

Json JsonFieldWriter::Write(const std::function<void(FieldVisitor&)>& reflect) {
  Json out = Json::object();
  // The root frame points at the local `out`, so frames are valid only during this call. Assigning
  // also drops any frames left by an earlier write that threw.
  frames_.assign(1, Frame{&out, ""});
  reflect(*this);
  frames_.clear();
  return out;
}

std::string JsonFieldWriter::PathOf(const char* name) const {
  const Frame& f = frames_.back();
  // The index is the array's present size, so the path must be taken before Put: with two elements
  // in "rings" the next is "rings[2]", but after Put it would say "rings[3]".
  if (f.node->is_array()) return f.path + "[" + std::to_string(f.node->size()) + "]";
  const std::string key = name ? name : "";
  return f.path.empty() ? key : f.path + "." + key;
}

Json& JsonFieldWriter::Put(const char* name, Json value) {
  Json& node = *frames_.back().node;
  if (node.is_array()) {
    node.push_back(std::move(value));
    return node.back();
  }
  Json& slot = node[name ? name : ""];
  slot = std::move(value);
  return slot;
}

// JSON has no NaN or infinity; writing them would come back as null.
void JsonFieldWriter::CheckFinite(const char* name, double v) const {
  if (std::isfinite(v)) return;
  std::string path = PathOf(name);
  throw AssetError(file_, owner_.empty() ? path : owner_ + "." + path,
                   "cannot write a number that is not finite");
}

Json JsonFieldWriter::Numbers(const char* name, const float* values, size_t n) const {
  Json out = Json::array();
  for (size_t i = 0; i < n; ++i) {
    CheckFinite(name, values[i]);
    out.push_back(ShortFloat(values[i]));
  }
  return out;
}

void JsonFieldWriter::Field(const char* name, float& v) {
  CheckFinite(name, v);
  Put(name, ShortFloat(v));
}

void JsonFieldWriter::Field(const char* name, double& v) {
  CheckFinite(name, v);
  Put(name, v);
}

void JsonFieldWriter::Field(const char* name, glm::vec2& v) {
  Put(name, Numbers(name, &v.x, 2));
}
void JsonFieldWriter::Field(const char* name, glm::vec3& v) {
  Put(name, Numbers(name, &v.x, 3));
}
void JsonFieldWriter::Field(const char* name, glm::vec4& v) {
  Put(name, Numbers(name, &v.x, 4));
}

void JsonFieldWriter::Field(const char* name, glm::quat& v) {
  // Euler degrees read best, but near a pitch of +-90 degrees they lose precision; there the
  // quaternion itself is written, so that a written rotation reads back as the same one.
  const glm::quat q = glm::normalize(v);
  glm::vec3 euler = EulerDegreesFromQuat(q) + glm::vec3(0.0f);  // + 0 turns -0 into 0
  glm::quat back = glm::normalize(QuatFromEulerDegrees(euler));
  // A quaternion and its negative are the same rotation. Without the flip, (0, 0, 0, 1) against
  // (0, 0, 0, -1) would show a drift of 2 instead of 0.
  if (glm::dot(back, q) < 0.0f) back = -back;
  float drift = 0.0f;
  for (int i = 0; i < 4; ++i) drift = std::max(drift, std::abs(back[i] - q[i]));
  if (drift <= 1e-6f) {
    Put(name, Numbers(name, &euler.x, 3));
    return;
  }
  const float xyzw[4] = {q.x, q.y, q.z, q.w};
  Put(name, Numbers(name, xyzw, 4));
}

void JsonFieldWriter::Field(const char* name, RefSlot& ref) {
  Object* target = ref.Get();
  if (!target) {
    // An empty reference is settled before `refs_` is needed, so a writer without a RefWriter
    // fails only on references that have a target.
    Put(name, nullptr);
    return;
  }
  std::string path = PathOf(name);
  std::string place = owner_.empty() ? path : owner_ + "." + path;
  if (!refs_) throw AssetError(file_, place, "this writer cannot write references");
  Put(name, refs_(*target, place));
}

bool JsonFieldWriter::BeginRecord(const char* name) {
  std::string path = PathOf(name);
  Json& child = Put(name, Json::object());
  // The pointer holds while the child is open, because values go only to the top frame. A parent
  // array may move its elements when it grows, but by then this frame has been popped.
  frames_.push_back(Frame{&child, path});
  return true;
}

size_t JsonFieldWriter::BeginList(const char* name, size_t currentSize) {
  std::string path = PathOf(name);
  Json& child = Put(name, Json::array());
  frames_.push_back(Frame{&child, path});
  return currentSize;
}

// A value without a registered name is written as its number, so it is not lost.
void JsonFieldWriter::EnumField(const char* name, int& v, const char* enumType) {
  if (const std::string* n = enumType ? EnumNames::NameOf(enumType, v) : nullptr)
    Put(name, *n);
  else
    Put(name, v);
}

}  // namespace engine
