#pragma once
// Shared by the platform tests: fixture paths, a log recorder and a quad builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace platform_test {

inline std::string Fixture(const std::string& name) {
  return std::string(RINGSORT_SOURCE_DIR) + "/tests/engine/platform/fixtures/" + name;
}

// A fresh folder per test, below gtest's temporary folder.
inline std::filesystem::path ScratchDir(const std::string& test) {
  std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / "ringsort-platform" / test;
  std::filesystem::remove_all(dir);
  return dir;
}

class LogRecorder {
 public:
  LogRecorder() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      if (level == engine::LogLevel::Error) errors.push_back(msg);
      if (level == engine::LogLevel::Warning) warnings.push_back(msg);
    });
  }
  ~LogRecorder() { engine::Log::SetSink(std::move(previous_)); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  bool ErrorMentions(const std::string& text) const {
    for (const auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  engine::Log::Sink previous_;
};

// An axis-aligned quad in window pixels (origin top-left), the whole texture over it.
inline void AddRect(engine::DrawList& list, glm::vec2 topLeft, glm::vec2 size, glm::vec4 color,
                    engine::TextureHandle texture = {}, const glm::ivec4* clip = nullptr) {
  const engine::DrawVertex corners[4] = {
      {topLeft, color, {0.0f, 0.0f}},
      {topLeft + glm::vec2(size.x, 0.0f), color, {1.0f, 0.0f}},
      {topLeft + size, color, {1.0f, 1.0f}},
      {topLeft + glm::vec2(0.0f, size.y), color, {0.0f, 1.0f}},
  };
  list.AddQuad(corners, texture, clip);
}

}  // namespace platform_test
