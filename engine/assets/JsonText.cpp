/*
 * Parses JSON text with a callback that watches the keys, and shortens values for messages. Both
 * kinds of parse failure, bad syntax and a repeated key, leave as an AssetError with the file's
 * name.
 */
#include "engine/assets/JsonText.h"

#include <set>
#include <vector>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

struct DuplicateKey {
  std::string key;
};

}  // namespace

Json JsonText::Parse(std::string_view text, const std::string& file) {
  // One set of keys for each object still open, the innermost last. So {"a": {"a": 1}} passes,
  // while {"a": 1, "a": 2} throws at the second key.
  std::vector<std::set<std::string>> keys;
  auto watch = [&keys](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        keys.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!keys.empty()) keys.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
          throw DuplicateKey{parsed.get<std::string>()};
        break;
      default:
        break;
    }
    // Returning true keeps the value; false would drop it from the result.
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), watch);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (auto cut = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && cut != std::string::npos)
      what = what.substr(cut + 2);
    throw AssetError(file, "", "not valid JSON: " + what);
  } catch (const DuplicateKey& d) {
    throw AssetError(file, "", "the key \"" + d.key + "\" appears twice in one object");
  }
}

std::string JsonText::Describe(const Json& value) {
  std::string text = value.dump();
  if (text.size() <= 40) return text;
  if (value.is_object())
    return "an object with " + std::to_string(value.size()) +
           (value.size() == 1 ? " key" : " keys");
  if (value.is_array()) return "an array of " + std::to_string(value.size());
  // In practice only long strings get here; 37 characters and the three dots make 40.
  return text.substr(0, 37) + "...";
}

}  // namespace engine
