// Conversions of single fields, read through a plain record (as configuration assets are).
#include "engine/assets/JsonFieldReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Transform.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace assets_test {
namespace {

// Has no entry in EnumNames, so a document can give it only as a number: 1 reads as One, while the
// string "One" is a fault.
enum class Unnamed { Zero, One };

// No base class is needed; a Reflect method is enough for a type to be read as a record.
struct Inner {
  int x = 0;
  void Reflect(FieldVisitor& v) { Visit(v, "x", x); }
};

// Most defaults differ from what a document in the table sets, so a field that was skipped can be
// told from one that was read.
struct Sample {
  bool b = false;
  int i = -1;
  float f = -1.0f;
  double d = -1.0;
  std::string s = "default";
  glm::vec2 v2{0.0f};
  glm::vec3 v3{0.0f};
  glm::vec4 c{0.0f};
  glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
  Gizmo::Shape e = Gizmo::Shape::Ring;
  Unnamed u = Unnamed::Zero;
  Inner rec;
  // Starts with two elements so that a list which is appended to, instead of replaced, shows up:
  // [1, 2, 3] must give three elements, not five.
  std::vector<int> list{9, 9};
  std::vector<Inner> recs;
  // The "unknown key" message lists the keys in this order, and one row in the table spells that
  // list out, so a field added or moved here changes that row too.
  void Reflect(FieldVisitor& v) {
    Visit(v, "b", b);
    Visit(v, "i", i);
    Visit(v, "f", f);
    Visit(v, "d", d);
    Visit(v, "s", s);
    Visit(v, "v2", v2);
    Visit(v, "v3", v3);
    Visit(v, "c", c);
    Visit(v, "q", q);
    Visit(v, "e", e);
    Visit(v, "u", u);
    Visit(v, "rec", rec);
    Visit(v, "list", list);
    Visit(v, "recs", recs);
  }
};

// A row sets either check or fault and leaves the other null; the null one tells the test which
// outcome is expected.
struct Case {
  const char* json;
  std::function<bool(const Sample&)> check;  // for documents that read
  const char* fault;                         // for documents that fail: a part of the message
};

// For unit quaternions the dot product is the cosine of half the angle between the rotations, so
// this limit allows about half a degree. The absolute value makes q and -q equal.
bool Near(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// A fault starts at the field's path, since the test puts the file and owner in front of it. The
// rows also fix how strict numbers are: an int field refuses 2.0 as well as 1.5, while a float or
// double field takes the integer 2. A colour is either "#" with six or eight hex digits, where six
// mean alpha 1, or an array of four numbers.
const std::vector<Case> kCases = {
    {R"({})",
     [](const Sample& s) {
       // An empty document is valid and leaves the fields as they were, including the two elements
       // of the list.
       return s.i == -1 && s.s == "default" && s.list == std::vector<int>{9, 9} && s.rec.x == 0;
     },
     nullptr},
    {R"({"i": 3, "b": true, "s": "x"})",
     [](const Sample& s) { return s.i == 3 && s.b && s.s == "x"; }, nullptr},
    {R"({"i": -2147483648})", [](const Sample& s) { return s.i == INT_MIN; }, nullptr},
    {R"({"i": 1.5})", nullptr, "i: expected an integer, got 1.5"},
    {R"({"i": 2.0})", nullptr, "i: expected an integer"},
    {R"({"i": 3000000000})", nullptr, "i: the integer 3000000000 is out of range"},
    {R"({"i": "3"})", nullptr, "i: expected an integer, got \"3\""},
    {R"({"f": 2, "d": 7})", [](const Sample& s) { return s.f == 2.0f && s.d == 7.0; }, nullptr},
    {R"({"f": true})", nullptr, "f: expected a number, got true"},
    {R"({"f": null})", nullptr, "f: expected a number, got null"},
    {R"({"b": 1})", nullptr, "b: expected true or false, got 1"},
    {R"({"s": 5})", nullptr, "s: expected a string, got 5"},
    {R"({"v2": [1, 2], "v3": [1, 2, 3]})",
     [](const Sample& s) { return s.v2 == glm::vec2(1, 2) && s.v3 == glm::vec3(1, 2, 3); },
     nullptr},
    {R"({"v3": [1, 2, "3"]})", nullptr, "v3: expected an array of 3 numbers"},
    {R"({"v2": [1, 2, 3]})", nullptr, "v2: expected an array of 2 numbers"},
    {R"({"c": "#FF000080"})",
     [](const Sample& s) { return s.c == glm::vec4(1, 0, 0, 128 / 255.0f); }, nullptr},
    {R"({"c": "#ff8000"})", [](const Sample& s) { return s.c == glm::vec4(1, 128 / 255.0f, 0, 1); },
     nullptr},
    {R"({"c": [0.5, 0.25, 0, 1]})",
     [](const Sample& s) { return s.c == glm::vec4(0.5f, 0.25f, 0, 1); }, nullptr},
    {R"({"c": "#GG0000"})", nullptr, "c: expected a colour"},
    {R"({"c": "FF0000"})", nullptr, "c: expected a colour"},
    {R"({"c": [1, 0, 0]})", nullptr, "c: expected an array of 4 numbers or a colour"},
    {R"({"q": [10, 20, 30]})",
     [](const Sample& s) {
       // Three numbers are Euler angles in degrees and four are a quaternion with w last. So [1,
       // 0, 0, 0] in a later row is a half turn about x, written glm::quat(0, 1, 0, 0) in code,
       // where w comes first.
       return Near(s.q, QuatFromEulerDegrees({10, 20, 30}));
     },
     nullptr},
    {R"({"q": [0, 0, 0, 2]})", [](const Sample& s) { return Near(s.q, glm::quat(1, 0, 0, 0)); },
     nullptr},
    {R"({"q": [1, 0, 0, 0]})", [](const Sample& s) { return Near(s.q, glm::quat(0, 1, 0, 0)); },
     nullptr},
    {R"({"q": [1, 2]})", nullptr, "q: expected Euler angles"},
    {R"({"e": "Square"})", [](const Sample& s) { return s.e == Gizmo::Shape::Square; }, nullptr},
    {R"({"e": 2})", [](const Sample& s) { return s.e == Gizmo::Shape::Star; }, nullptr},
    {R"({"e": "Hex"})", nullptr, "e: unknown name \"Hex\" (names: Ring, Square, Star)"},
    {R"({"e": 1.5})", nullptr, "e: expected a name or a number"},
    {R"({"u": 1})", [](const Sample& s) { return s.u == Unnamed::One; }, nullptr},
    {R"({"u": "One"})", nullptr,
     "u: expected a number: no names are registered for the enum assets_test::"},
    {R"({"rec": {"x": 4}})", [](const Sample& s) { return s.rec.x == 4; }, nullptr},
    {R"({"rec": 3})", nullptr, "rec: expected an object, got 3"},
    {R"({"rec": {"y": 1}})", nullptr, "rec.y: unknown key (known keys: x)"},
    {R"({"list": []})", [](const Sample& s) { return s.list.empty(); }, nullptr},
    {R"({"list": [1, 2, 3]})",
     [](const Sample& s) {
       return s.list == std::vector<int>{1, 2, 3};
     },
     nullptr},
    {R"({"list": 1})", nullptr, "list: expected an array, got 1"},
    {R"({"recs": [{"x": 1}, {}, {"x": 3}]})",
     [](const Sample& s) {
       // The empty record in the middle gets Inner's default 0, not a value carried over from the
       // record before it.
       return s.recs.size() == 3 && s.recs[0].x == 1 && s.recs[1].x == 0 && s.recs[2].x == 3;
     },
     nullptr},
    {R"({"recs": [{"x": 1}, {"z": 1}]})", nullptr, "recs[1].z: unknown key"},
    {R"({"extra": 1})", nullptr,
     "extra: unknown key (known keys: b, i, f, d, s, v2, v3, c, q, e, u, rec, list, recs, kind)"},
    {R"({"kind": "reserved keys are the caller's"})", [](const Sample&) { return true; }, nullptr},
};

// Runs the rows in one test, with the JSON text in the trace to tell them apart. Reading without
// an exception leads to check, an AssetError leads to the comparison with fault.
TEST(JsonFieldReaderTest, ConvertsEachKindOrNamesTheFault) {
  RegisterTestTypes();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.json);
    // Parsed outside the try, so a typing mistake in a row's JSON ends the test with an exception
    // and is not taken for the expected fault.
    Json j = JsonText::Parse(c.json, "config/sample.json");
    // A new Sample for each row keeps values from one document out of the next.
    Sample sample;
    try {
      // "kind" is reserved for the caller: the reader accepts the key without a matching field and
      // names it last among the known keys.
      JsonFieldReader(j, "config/sample.json", "/Tuning (Sample)").ReadInto(sample, {"kind"});
      // Must come before the call below, because calling an empty std::function throws. A failure
      // here returns from the test, so later rows do not run.
      ASSERT_TRUE(c.check) << "expected a fault: " << c.fault;
      EXPECT_TRUE(c.check(sample));
    } catch (const AssetError& e) {
      // Guards the next statement too, as appending a null pointer to a string is undefined.
      ASSERT_TRUE(c.fault) << "unexpected fault: " << e.what();
      const std::string expected = std::string("config/sample.json: /Tuning (Sample).") + c.fault;
      // Searches for a part instead of comparing the whole, because many rows give just the
      // beginning of the message.
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

// With an empty owner the place begins at the field itself, with no dot in front: recs[0].x.
TEST(JsonFieldReaderTest, WithoutOwnerThePlaceIsTheFieldPath) {
  Json j = JsonText::Parse(R"({"recs": [{"x": "one"}]})", "config/tuning.json");
  Sample sample;
  try {
    JsonFieldReader(j, "config/tuning.json", "").ReadInto(sample);
    FAIL();
  } catch (const AssetError& e) {
    EXPECT_EQ(e.place(), "recs[0].x");
    EXPECT_EQ(std::string(e.what()).rfind("config/tuning.json: recs[0].x: expected an integer", 0),
              0u)
        << e.what();
  }
}

}  // namespace
}  // namespace assets_test
