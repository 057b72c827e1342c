#pragma once
// Documents keep their keys in the order they were written, so that errors and written
// documents follow the author's order (and fields come out in Reflect order).
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
