#pragma once
// Small helpers shared by the game's tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ConfigFile.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"

namespace test_support {

// Defines the shipped materials the library does not hold yet, as the app does at start-up.
inline void DefineShippedMaterials(engine::MaterialLibrary& library = engine::MaterialLibrary::Global()) {
  struct Table {
    std::vector<engine::MaterialDesc> materials;
    void Reflect(engine::FieldVisitor& v) { engine::Visit(v, "materials", materials); }
  };
  for (const auto& desc : engine::ConfigFile::Load<Table>("config/materials.json").materials)
    if (!library.Has(desc.name)) library.Define(desc);
}

// Collects what is logged while it lives.
class LogTap {
 public:
  LogTap() {
    previous_ = engine::Log::SetSink(
        [this](engine::LogLevel level, const std::string& msg) { lines.emplace_back(level, msg); });
  }
  ~LogTap() { engine::Log::SetSink(std::move(previous_)); }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& [level, msg] : lines)
      if (level == engine::LogLevel::Error) out.push_back(msg);
    return out;
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;

 private:
  engine::Log::Sink previous_;
};

}  // namespace test_support
