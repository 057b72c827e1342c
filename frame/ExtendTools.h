#pragma once
// Small helpers every part of the game leans on: number and time texts, rich-text tags, the
// button press effect, transform resets, delays, the UI hit test and list operations.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/KeyCode.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

class ExtendTools {
 public:
  ExtendTools() = delete;

  // ---- Numbers and times ----

  // Coin totals, prices and reward counts: 999, 1.23K, 12.3K, 100K, 1.5M, ... T, aa, and bb from
  // 10^18 on. The group is picked from the value before rounding, so 9999 reads "10K" and 999999
  // "1000K". Rounding is half to even on the value scaled by 10^decimals, in double precision.
  // decimalPlaces must lie in 0..15 (std::out_of_range otherwise).
  static std::string ConvertToKMGString(float data, int decimalPlaces);
  // The same rule on an exact decimal number written as text ("-12250", "1234.5"): no binary
  // rounding anywhere, and the text keeps the scale of the result the way a decimal type does
  // ("1000.00" gives "1.00K", "1500" gives "1.5K"). decimalPlaces in 0..28; a text that is not a
  // plain decimal number throws std::invalid_argument.
  static std::string ConvertToKMGString(std::string_view decimalText, int decimalPlaces);

  // "hh:mm:ss"; hours are not wrapped at 24 (90000 s reads "25:00:00").
  static std::string FormatTime(double timeInSeconds);
  // "1D 1H 1M", no leading zeros.
  static std::string FormatTime_Day(double timeInSeconds);

  // ---- Rich-text tags ----

  static std::string AddTag(std::string_view text, std::string_view tagName);
  // <tagName="value1">text</tagName>
  static std::string AddTag(std::string_view text, std::string_view tagName,
                            std::string_view value1);
  static std::string AddColorTag(std::string_view text, std::string_view colorName);
  static std::string AddBoldTag(std::string_view text);
  static std::string AddItalicTag(std::string_view text);
  static std::string AddSizeTag(std::string_view text, int size);

  // ---- Transforms and effects ----

  // The button press: local scale back to 1, then a short inward punch of the scale. A punch
  // still running from an earlier press is killed first, so quick taps never stack up. `offest`
  // is accepted and has no effect.
  static void ClickBtnEffect(engine::Transform* self, float offest = 0.0f);
  // Reparents `self` below `parent` and zeroes its local placement (scale 1 or `scale`).
  static void LocalTranReset(engine::Transform* self, engine::Transform* parent);
  static void LocalTranReset(engine::Transform* self, const glm::vec3& scale,
                             engine::Transform* parent);
  // Calls `action` after `delayedTimer` seconds of scaled time, `loopTimes` times in a row (-1:
  // forever). Kill the returned tween to drop the remaining calls.
  static engine::Tween TweenForDelay(float delayedTimer, int loopTimes,
                                     std::function<void()> action);
  static engine::Tween TweenForDelay(float delayedTimer, std::function<void()> action);

  // Plays the system unless it is playing, then calls `action` if given.
  static void SelfPlay(engine::ParticleSystem* ps, const std::function<void()>& action = nullptr);
  // Stops it unless it is stopped.
  static void SelfStop(engine::ParticleSystem* ps);

  // True when a UI element lies under the pointer; false without an event system.
  static bool IsClickUI();

  // `position` turned by `angle` degrees about `axis` through `center`.
  static glm::vec3 RotateRound(const glm::vec3& position, const glm::vec3& center,
                               const glm::vec3& axis, float angle);
  // `count` random points on the horizontal disc of `radius` around `center`, the quadrants taken
  // in turn: (+x,+z), (+x,-z), (-x,+z), (-x,-z).
  static std::vector<glm::vec3> RandomPointInCircle(int count, float radius,
                                                    const glm::vec3& center);

  // ---- Debug helpers ----

  static void KeyDownTest(engine::KeyCode code, const std::function<void()>& callback);
  // Time scale and fixed step times 0.12 / back to 1 and 0.02 s / both 0.
  static void BulletTime();
  static void NormalTime();
  static void StopTime();
  // key + ":" + value
  static void Log(std::string_view value, std::string_view key);
  static void Log(int value, std::string_view key);
  static void Log(float value, std::string_view key);
  // The object's name + ":" + value.
  static void Log(const engine::Transform& transform, std::string_view value);
  // The object's text (its path and type for components) + ":" + value.
  static void Log(const engine::Object& obj, std::string_view value);

  // ---- Lists ----

  // In place, from the engine's seedable random source, so a seeded run repeats its shuffles.
  // A list of one item draws no number.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    auto n = static_cast<int>(list.size());
    while (n > 1) {
      int k = engine::Random::Range(0, n);
      --n;
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }

  // The same items in the same order (pointers stay pointers to the same objects).
  template <class T>
  static std::vector<T> CopyList(const std::vector<T>& foodlist) {
    return foodlist;
  }

  // Each item copy-constructed into the new list.
  template <class T>
  static std::vector<T> CloneListReflect(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& item : list) out.push_back(T(item));
    return out;
  }

  // An item at a uniformly random index. An empty list logs a warning and yields T{}.
  template <class T>
  static T GetListItemRandom(const std::vector<T>& list) {
    if (list.empty()) {
      engine::Log::Warning("ExtendTools::GetListItemRandom: the list is empty");
      return T{};
    }
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
};
