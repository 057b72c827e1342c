#pragma once
// Helpers of the ad and analytics tests: a temporary folder and the analytics file read back as
// JSON. The SDK holders need no putting back: each test's runtime owns the ones it made.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Json.h"

namespace sdk_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ringsort-sdk-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every line of the file, each parsed (a line that is not JSON throws).
inline std::vector<engine::Json> Events(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<engine::Json> out;
  for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
  return out;
}

}  // namespace sdk_test
