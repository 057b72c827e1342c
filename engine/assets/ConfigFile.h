#pragma once
// Configuration assets: a JSON document read into a record with a Reflect member. Every fault
// (a missing file, bad JSON, an unknown or mistyped field) is an AssetError naming the file and
// the entry.
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonText.h"

namespace engine {

class ConfigFile {
 public:
  template <class T>
  static T Load(const std::string& path) {
    T record{};
    LoadInto(path, record);
    return record;
  }
  template <class T>
  static void LoadInto(const std::string& path, T& record) {
    const Json document = JsonText::Parse(AssetPaths::ReadText(path), path);
    JsonFieldReader reader(document, path, "");
    reader.ReadInto(record);
  }
};

}  // namespace engine
