/*
 * Turns numbers and times into display text, wraps text in rich-text tags, and offers small
 * helpers for transforms, tweens, particles, time scale and logging. Both number formatters let
 * GroupFor pick the divisor, decimals and suffix. The float one then calculates in doubles, while
 * the text one parses, divides, rounds and prints a digit string, in that order. Nothing is
 * remembered here between calls, but some helpers change engine-wide state such as the time scale.
 */
#include "frame/ExtendTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace {

// ---- Number groups ----

struct Group {
  int divisorExponent;  // 0: no division
  int decimals;
  const char* suffix;
};

// `exponent` is floor(log10(|value|)), anything below 3 for small values.
Group GroupFor(int exponent, int decimalPlaces) {
  static const char* const kSuffixes[] = {"K", "M", "B", "T", "aa"};
  // The caller's decimalPlaces counts only here and from 10^18 on; the groups between set their
  // own decimals.
  if (exponent < 3) return {0, decimalPlaces, ""};
  if (exponent >= 18) return {18, decimalPlaces, "bb"};
  const int group = exponent / 3;  // 1..5
  // The decimals shrink as the whole part grows, which keeps three significant digits. Exponent 4
  // (12345) gives group 1, divisor 10^3 and 2 - 1 = 1 decimal, so "12.3K"; exponent 5 leaves none,
  // so "123K".
  return {group * 3, 2 - exponent % 3, kSuffixes[group - 1]};
}

const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Every power of ten up to 10^22 is exact in a double, so these comparisons are exact.
int ExponentOf(double magnitude) {
  // 2 stands for everything below a thousand, since GroupFor treats all exponents under 3 alike.
  if (magnitude < 1e3) return 2;
  // Stopping at 18 keeps kPow10[e + 1] inside the table, whose last index is 18.
  int e = 3;
  while (e < 18 && magnitude >= kPow10[e + 1]) ++e;
  return e;
}

// Half to even on value * 10^decimals. Values from 10^16 on have no fraction left to round.
double RoundHalfEven(double value, int decimals) {
  if (std::fabs(value) >= 1e16) return value;
  const double scaled = value * kPow10[decimals];
  const double low = std::floor(scaled);
  const double diff = scaled - low;
  double whole = low;
  // A tie goes to the even neighbour: 12.25 at one decimal scales to 122.5, 122 is even, and the
  // result is 12.2. Because low comes from floor, negative values work the same way: -122.5 has
  // low -123, which is odd, so it goes up to -122.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(low, 2.0) != 0.0)) whole = low + 1.0;
  return whole / kPow10[decimals];
}

// The shortest text that reads back as the same double, never with an exponent; "0" for -0.
std::string PlainText(double value) {
  if (value == 0.0) return "0";
  // 400 characters hold any finite double in fixed form, so the conversion cannot run out of room
  // and its error code is not checked.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

// With no format given, to_chars may choose an exponent when that is shorter, so 1e10f reads
// "1e+10". PlainText rules that out for numbers shown to the player.
std::string ShortestText(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// Runs before any formatting. For the float overload the limit of 15 also keeps the index into
// kPow10 inside the table.
void CheckDecimals(int decimalPlaces, int max) {
  if (decimalPlaces < 0 || decimalPlaces > max)
    throw std::out_of_range("ExtendTools::ConvertToKMGString: decimalPlaces " +
                            std::to_string(decimalPlaces) + " is outside 0.." +
                            std::to_string(max));
}

// ---- Exact decimals: a digit string and the number of its digits after the point ----

struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty is zero
  int scale = 0;
};

// Accepts one optional sign, digits and at most one point; spaces and exponents are refused.
// "-012.50" becomes negative, digits "1250", scale 2. Both ".5" and "5." pass, but a lone sign or
// point fails for want of a digit.
Decimal ParseDecimal(std::string_view text) {
  // Declared to return a Decimal only so that "return fail()" compiles; it always throws.
  auto fail = [&]() -> Decimal {
    throw std::invalid_argument("ExtendTools::ConvertToKMGString: \"" + std::string(text) +
                                "\" is not a decimal number");
  };
  Decimal d;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
  bool anyDigit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      d.digits.push_back(c);
      anyDigit = true;
      if (point) ++d.scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return fail();
    }
  }
  if (!anyDigit) return fail();
  // For a number made only of zeros the search finds nothing, and std::min then erases the whole
  // string, giving the empty form of zero. The scale stays, so "0.00" keeps its two decimals.
  d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
  return d;
}

// Divides by 10^k the way a decimal type does: the scale grows only as far as the exact quotient
// needs, so trailing zeros the number already carried are used up first.
void DivideByPow10(Decimal& d, int k) {
  if (k == 0 || d.digits.empty()) return;
  const size_t lastNonZero = d.digits.find_last_not_of('0');
  const int trailingZeros = static_cast<int>(d.digits.size() - 1 - lastNonZero);
  // "1500" divided by 10^3 drops its two zeros and adds the remaining 1 to the scale, giving
  // digits "15" and scale 1, which is 1.5. "1000.00" has five zeros to spare, drops three and
  // stays at scale 2, giving 1.00.
  const int dropped = std::min(k, trailingZeros);
  d.digits.resize(d.digits.size() - static_cast<size_t>(dropped));
  d.scale += k - dropped;
}

// Carries from the right: "129" becomes "130". When every digit is 9 the string grows by one, so
// "99" becomes "100".
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Half to even down to `decimals` digits after the point; a smaller scale is kept as it is.
void RoundDecimal(Decimal& d, int decimals) {
  if (d.scale <= decimals) return;
  const size_t drop = static_cast<size_t>(d.scale - decimals);
  std::string padded = d.digits;
  // The padding leaves at least one digit in kept, which kept.back() below relies on. Digits "5"
  // at scale 2, rounded to 0 decimals, become "005" and split into "0" and "05".
  if (padded.size() < drop + 1) padded.insert(0, drop + 1 - padded.size(), '0');
  std::string kept = padded.substr(0, padded.size() - drop);
  const std::string_view gone = std::string_view(padded).substr(padded.size() - drop);
  bool up = gone[0] > '5';
  if (gone[0] == '5') {
    const bool exactHalf = gone.find_first_not_of('0', 1) == std::string_view::npos;
    // Anything nonzero after the 5 puts the value past the half, so it goes up; an exact half goes
    // up only from an odd digit. 12.25 at one decimal splits into "122" and "5", and stays 12.2
    // because 2 is even.
    up = !exactHalf || (kept.back() - '0') % 2 == 1;
  }
  if (up) IncrementDigits(kept);
  d.digits = kept;
  d.scale = decimals;
}

std::string DecimalText(const Decimal& d) {
  std::string digits = d.digits;
  // Rounding can leave only zeros, and the sign is then dropped: "-0.04" at one decimal reads
  // "0.0".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  const size_t scale = static_cast<size_t>(d.scale);
  // Ensures a digit before the point: digits "5" at scale 2 become "005" and print as "0.05".
  if (digits.size() < scale + 1) digits.insert(0, scale + 1 - digits.size(), '0');
  std::string out = (d.negative && !zero) ? "-" : "";
  out += digits.substr(0, digits.size() - scale);
  if (scale > 0) out += "." + digits.substr(digits.size() - scale);
  return out;
}

// ---- Times ----

std::string TwoDigits(long long v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

// Whole counts beyond this no longer fit the integer types; such times are broken data.
bool UsableTime(double t, const char* where) {
  if (std::isfinite(t) && std::fabs(t) < 1e15) return true;
  engine::Log::Warning(std::string("ExtendTools::") + where + ": unusable time " +
                       std::to_string(t) + ", shown as 0");
  return false;
}

// The transform's address makes the id differ between buttons that exist at the same time, so
// killing one button's punch leaves the others running.
std::string ClickPunchId(const engine::Transform& t) {
  return "ExtendTools.ClickBtnEffect@" + std::to_string(reinterpret_cast<std::uintptr_t>(&t));
}

}  // namespace

// ---- Numbers and times ----

std::string ExtendTools::ConvertToKMGString(float data, int decimalPlaces) {
  CheckDecimals(decimalPlaces, 15);
  const double value = data;
  // Must come before the grouping, because NaN and the infinities have no usable exponent.
  if (!std::isfinite(value)) {
    engine::Log::Warning("ExtendTools::ConvertToKMGString: the value is not a finite number");
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  }
  const Group g = GroupFor(ExponentOf(std::fabs(value)), decimalPlaces);
  // PlainText writes no trailing zeros, so 1000 reads "1K" here.
  return PlainText(RoundHalfEven(value / kPow10[g.divisorExponent], g.decimals)) + g.suffix;
}

std::string ExtendTools::ConvertToKMGString(std::string_view decimalText, int decimalPlaces) {
  CheckDecimals(decimalPlaces, 28);
  Decimal d = ParseDecimal(decimalText);
  // The power of ten of the leading digit: "1234.5" has 5 digits and scale 1, so 5 - 1 - 1 = 3.
  // "0.05" has one digit and scale 2, which gives -2 and so no suffix. Zero has no digits and is
  // given 0.
  const int exponent = d.digits.empty() ? 0 : static_cast<int>(d.digits.size()) - 1 - d.scale;
  const Group g = GroupFor(exponent, decimalPlaces);
  DivideByPow10(d, g.divisorExponent);
  RoundDecimal(d, g.decimals);
  return DecimalText(d) + g.suffix;
}

// Each part is floored after the larger ones are taken off, so fractions of a second are cut, not
// rounded: 3725.9 gives 1 hour, 2 minutes and 5 seconds, "01:02:05".
std::string ExtendTools::FormatTime(double timeInSeconds) {
  const double t = UsableTime(timeInSeconds, "FormatTime") ? timeInSeconds : 0.0;
  const double h = std::floor(t / 3600.0);
  const double m = std::floor((t - 3600.0 * h) / 60.0);
  const double s = std::floor(t - 3600.0 * h - 60.0 * m);
  return TwoDigits(static_cast<long long>(h)) + ":" + TwoDigits(static_cast<long long>(m)) + ":" +
         TwoDigits(static_cast<long long>(s));
}

std::string ExtendTools::FormatTime_Day(double timeInSeconds) {
  const double t = UsableTime(timeInSeconds, "FormatTime_Day") ? timeInSeconds : 0.0;
  const auto days = static_cast<long long>(std::floor(t / 86400.0));
  const auto hours = static_cast<long long>(std::floor(std::fmod(t, 86400.0) / 3600.0));
  // The remainder within the hour can be taken from the full time, since a day is a whole number
  // of hours. 90060 s leaves 60, which is 1 minute.
  const auto minutes = static_cast<long long>(std::floor(std::fmod(t, 3600.0) / 60.0));
  return std::to_string(days) + "D " + std::to_string(hours) + "H " + std::to_string(minutes) + "M";
}

// ---- Rich-text tags ----

std::string ExtendTools::AddTag(std::string_view text, std::string_view tagName) {
  std::string out;
  out.append("<").append(tagName).append(">").append(text).append("</").append(tagName).append(">");
  return out;
}

std::string ExtendTools::AddTag(std::string_view text, std::string_view tagName,
                                std::string_view value1) {
  std::string out;
  out.append("<").append(tagName).append("=\"").append(value1).append("\">").append(text);
  out.append("</").append(tagName).append(">");
  return out;
}

std::string ExtendTools::AddColorTag(std::string_view text, std::string_view colorName) {
  return AddTag(text, "color", colorName);
}
std::string ExtendTools::AddBoldTag(std::string_view text) {
  return AddTag(text, "b");
}
std::string ExtendTools::AddItalicTag(std::string_view text) {
  return AddTag(text, "i");
}
std::string ExtendTools::AddSizeTag(std::string_view text, int size) {
  // The temporary string lives until the call returns, so the view passed to AddTag stays valid.
  return AddTag(text, "size", std::to_string(size));
}

// ---- Transforms and effects ----

void ExtendTools::ClickBtnEffect(engine::Transform* self, float offest) {
  (void)offest;
  if (!self) {
    engine::Log::Error("ExtendTools::ClickBtnEffect: no transform");
    return;
  }
  // Only the press punch is killed: other tweens on the button (a move, a fade) carry on.
  const std::string id = ClickPunchId(*self);
  engine::Tweens::KillById(id);
  // Set after the kill and before the new punch, so the punch starts from full size wherever an
  // earlier one had left the scale.
  self->SetLocalScale(glm::vec3(1.0f));
  engine::DOPunchScale(*self, glm::vec3(-0.06f), 0.22f, 10, 1.0f).SetId(id);
}

void ExtendTools::LocalTranReset(engine::Transform* self, engine::Transform* parent) {
  LocalTranReset(self, glm::vec3(1.0f), parent);
}

void ExtendTools::LocalTranReset(engine::Transform* self, const glm::vec3& scale,
                                 engine::Transform* parent) {
  if (!self) {
    engine::Log::Error("ExtendTools::LocalTranReset: no transform");
    return;
  }
  // The parent is set first because the local values that follow are relative to it.
  self->SetParent(parent);
  self->SetLocalScale(scale);
  self->SetLocalPosition(glm::vec3(0.0f));
  // glm::quat takes w first, so this is the identity rotation.
  self->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Tween ExtendTools::TweenForDelay(float delayedTimer, int loopTimes,
                                         std::function<void()> action) {
  // The tween serves as a clock: its setter does nothing, and the end of each loop triggers the
  // action.
  engine::Tween t = engine::Tweens::Virtual(0.0f, 1.0f, delayedTimer, [](float) {});
  t.SetLoops(loopTimes);
  if (action) t.OnStepComplete(std::move(action));
  return t;
}

engine::Tween ExtendTools::TweenForDelay(float delayedTimer, std::function<void()> action) {
  return TweenForDelay(delayedTimer, 1, std::move(action));
}

void ExtendTools::SelfPlay(engine::ParticleSystem* ps, const std::function<void()>& action) {
  if (!ps) {
    engine::Log::Error("ExtendTools::SelfPlay: no particle system");
    return;
  }
  // A system that is already playing also skips the action.
  if (ps->isPlaying()) return;
  ps->Play();
  if (action) action();
}

void ExtendTools::SelfStop(engine::ParticleSystem* ps) {
  if (!ps) {
    engine::Log::Error("ExtendTools::SelfStop: no particle system");
    return;
  }
  if (!ps->isStopped()) ps->Stop();
}

glm::vec3 ExtendTools::RotateRound(const glm::vec3& position, const glm::vec3& center,
                                   const glm::vec3& axis, float angle) {
  const float len = glm::length(axis);
  if (len < 1e-6f) return position;  // no axis: no turn
  // angleAxis expects a unit axis and radians. Turning the offset from center and adding center
  // back makes center the pivot: (1, 0, 0) turned 90 degrees about +y through the origin lands on
  // (0, 0, -1).
  const glm::quat q = glm::angleAxis(glm::radians(angle), axis / len);
  return q * (position - center) + center;
}

std::vector<glm::vec3> ExtendTools::RandomPointInCircle(int count, float radius,
                                                        const glm::vec3& center) {
  static const glm::vec2 kSigns[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  std::vector<glm::vec3> points;
  // A negative count would turn into a huge size_t, so it reserves nothing; the loop then adds no
  // points.
  points.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    // Uniform over the unit disc: the square root keeps the density even towards the rim.
    const float r = std::sqrt(engine::Random::value());
    const float a = engine::Random::Range(0.0f, glm::two_pi<float>());
    const glm::vec2 u(r * std::cos(a), r * std::sin(a));
    const glm::vec2 s = kSigns[i % 4];
    // fabs folds the random point into the positive quadrant, and the signs then move it to the
    // quadrant whose turn it is. The height stays at center.y.
    points.emplace_back(center.x + s.x * std::fabs(u.x) * radius, center.y,
                        center.z + s.y * std::fabs(u.y) * radius);
  }
  return points;
}

// ---- Debug helpers ----

void ExtendTools::KeyDownTest(engine::KeyCode code, const std::function<void()>& callback) {
  if (engine::Input::GetKeyDown(code) && callback) callback();
}

// Multiplies the current values, so two calls in a row give a scale of 0.0144 when starting from
// 1. After StopTime both stay 0 until NormalTime sets its fixed values.
void ExtendTools::BulletTime() {
  engine::Time::SetFixedDeltaTime(engine::Time::fixedDeltaTime() * 0.12f);
  engine::Time::SetTimeScale(engine::Time::timeScale() * 0.12f);
}

void ExtendTools::NormalTime() {
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(0.02f);
}

void ExtendTools::StopTime() {
  engine::Time::SetTimeScale(0.0f);
  engine::Time::SetFixedDeltaTime(0.0f);
}

// Inside this class the bare name Log means these overloads, which is why the engine's logger is
// written as engine::Log.
void ExtendTools::Log(std::string_view value, std::string_view key) {
  engine::Log::Info(std::string(key) + ":" + std::string(value));
}
void ExtendTools::Log(int value, std::string_view key) {
  Log(std::to_string(value), key);
}
void ExtendTools::Log(float value, std::string_view key) {
  Log(ShortestText(value), key);
}

void ExtendTools::Log(const engine::Transform& transform, std::string_view value) {
  engine::Log::Info(transform.gameObject().name() + ":" + std::string(value));
}

void ExtendTools::Log(const engine::Object& obj, std::string_view value) {
  std::string text;
  // The first matching type decides the text. Any other object is named by its dynamic type, which
  // typeid gives for a polymorphic reference.
  if (auto* c = dynamic_cast<const engine::Component*>(&obj))
    text = c->DebugName();
  else if (auto* go = dynamic_cast<const engine::GameObject*>(&obj))
    text = go->Path() + " (GameObject)";
  else if (auto* t = dynamic_cast<const engine::Transform*>(&obj))
    text = t->gameObject().Path() + " (Transform)";
  else
    text = engine::DemangledName(typeid(obj));
  engine::Log::Info(text + ":" + std::string(value));
}

bool ExtendTools::IsClickUI() {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}
