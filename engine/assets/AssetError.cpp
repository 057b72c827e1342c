/*
 * Joins file, place and detail into one message, while keeping each part for its getter.
 */
#include "engine/assets/AssetError.h"

namespace engine {
namespace {

std::string Compose(const std::string& file, const std::string& place, const std::string& detail) {
  std::string out = file.empty() ? std::string("<unnamed asset>") : file;
  out += ": ";
  if (!place.empty()) out += place + ": ";
  return out + detail;
}

}  // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
AssetError::AssetError(std::string file, std::string place, std::string detail)
    : std::runtime_error(Compose(file, place, detail)),
      file_(std::move(file)),
      place_(std::move(place)),
      detail_(std::move(detail)) {}

}  // namespace engine
