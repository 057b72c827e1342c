/*
 * Writes a small record to JSON, reads it back and compares, and checks that NaN is refused. Both
 * round trips go through dump and parse, so the printed digits have to carry the value. Turn
 * serves both directions through its single Reflect.
 */
#include "engine/assets/JsonFieldWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Transform.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/FullScene.h"

namespace assets_test {
namespace {

struct Turn {
  glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
  float f = 0.0f;
  void Reflect(FieldVisitor& v) {
    Visit(v, "q", q);
    // Kept last because the test of short floats looks for "f" just before the closing brace.
    Visit(v, "f", f);
  }
};

TEST(JsonFieldWriterTest, RotationsReadBackAsTheSameRotation) {
  // Pitches of +-90 degrees are where Euler angles lose precision.
  for (glm::vec3 euler : {glm::vec3(0, 0, 0), glm::vec3(90, 0, 0), glm::vec3(-90, 30, 0),
                          glm::vec3(89.9f, 10, 20), glm::vec3(30, 45, 60), glm::vec3(0, 180, 0)}) {
    SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
    Turn out;
    out.q = QuatFromEulerDegrees(euler);
    Json j = JsonFieldWriter("t.json", "").WriteFrom(out);
    Turn in;
    JsonFieldReader(Json::parse(j.dump()), "t.json", "").ReadInto(in);
    ExpectNear(in.q, out.q);
  }
}

TEST(JsonFieldWriterTest, FloatsAreWrittenShortAndExact) {
  Turn out;
  out.f = 0.1f;
  const std::string text = JsonFieldWriter("t.json", "").WriteFrom(out).dump();
  // The brace pins the end of the number: 0.1f widened to double would print as
  // 0.10000000149011612 and not match.
  EXPECT_NE(text.find("\"f\":0.1}"), std::string::npos) << text;
  Turn in;
  JsonFieldReader(Json::parse(text), "t.json", "").ReadInto(in);
  // Exact equality is intended, as the short text must lead back to the same float.
  EXPECT_EQ(in.f, 0.1f);
}

TEST(JsonFieldWriterTest, NumberThatIsNotFiniteIsAnError) {
  Turn out;
  out.f = std::numeric_limits<float>::quiet_NaN();
  try {
    JsonFieldWriter("t.json", "/Obj (Turn)").WriteFrom(out);
    FAIL();
  } catch (const AssetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "t.json: /Obj (Turn).f: cannot write a number that is not finite");
  }
}

}  // namespace
}  // namespace assets_test
