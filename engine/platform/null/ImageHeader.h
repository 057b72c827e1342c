#pragma once
// The pixel size of a PNG or SVG file read from its header alone, for backends that do not
// decode images. An SVG's size is its width and height attributes, else its viewBox.
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

class ImageHeader {
 public:
  // Nothing when the file is missing, unreadable or neither format; `error` then says why.
  static std::optional<glm::ivec2> ReadSize(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
