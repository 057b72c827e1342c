#pragma once
// Easing curves: each maps linear progress in [0, 1] to eased progress, 0 at 0 and 1 at 1
// (Back and Elastic leave [0, 1] on the way).
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Unset,  // the tween takes TweenSettings::defaultEase
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A hand-made curve: linear progress in, eased progress out.
using EaseFunction = std::function<float(float)>;

// Ease::Unset resolves to TweenSettings::defaultEase.
float EvaluateEase(Ease ease, float t);
std::string_view EaseName(Ease ease);
// The ease named exactly as EaseName spells it (configuration files name eases), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
