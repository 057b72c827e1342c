#pragma once
// Parsing and quoting JSON for documents and their error messages.
#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace engine {

class JsonText {
 public:
  // The parsed text; an AssetError naming `file` for a syntax error or a key that appears twice
  // in one object (the parser would otherwise keep one of them without a word).
  static Json Parse(std::string_view text, const std::string& file);
  // A short rendering of a value for "got ..." in messages: the value itself when short,
  // else its kind ("an array of 12").
  static std::string Describe(const Json& value);
};

}  // namespace engine
