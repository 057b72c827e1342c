#pragma once
// Shared by the configuration tests: fixture paths, the shipped material table and a log tap.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ConfigFile.h"
#include "tests/support/TestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"

namespace config_test {

inline std::string Fixture(const std::string& name) {
  return std::string(RINGSORT_SOURCE_DIR) + "/tests/frame/fixtures/config/" + name;
}

using test_support::DefineShippedMaterials;
using test_support::LogTap;

}  // namespace config_test
