/*
 * Finds an image's declared size without decoding any pixels. ReadSize loads the file's bytes and
 * tries PngSize, then SvgSize, and sets the error text only when the file cannot be opened or both
 * find nothing. SvgSize cuts out the opening svg tag and has Numbers read its attributes.
 */
#include "engine/platform/null/ImageHeader.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Each of the first three bytes is widened to unsigned before its shift; as a plain int, a high
// first byte would be shifted into the sign bit.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

std::optional<glm::ivec2> PngSize(const std::string& head) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The length check comes first and covers the furthest byte read below, 20 + 3 = 23.
  if (head.size() < 24 || head.compare(0, 8, kSignature, 8) != 0 ||
      head.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  return glm::ivec2(static_cast<int>(BigEndian32(bytes + 16)),
                    static_cast<int>(BigEndian32(bytes + 20)));
}

// The value of `name="..."` inside the tag, as the numbers it starts with.
std::vector<float> Numbers(const std::string& tag, const std::string& name) {
  std::vector<float> numbers;
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    // The name must follow whitespace, so a search for width does not stop at stroke-width.
    const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!wordStart || p >= tag.size() || tag[p] != '=') {
      // Not this attribute: the search resumes past the name, which also guarantees that the loop
      // advances.
      at = p;
      continue;
    }
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return numbers;
    const size_t close = tag.find(tag[p], p + 1);
    // Without a closing quote the value runs to the end of the tag.
    std::string value =
        tag.substr(p + 1, close == std::string::npos ? std::string::npos : close - p - 1);
    for (char& c : value)
      if (c == ',') c = ' ';
    const char* cursor = value.c_str();
    char* next = nullptr;
    // strtof leaves next at cursor when it finds no number, which ends the loop: "120px" yields
    // 120, and "0,0,24,32", with its commas blanked, yields four numbers.
    for (float v = std::strtof(cursor, &next); next != cursor; v = std::strtof(cursor, &next)) {
      numbers.push_back(v);
      cursor = next;
    }
    return numbers;
  }
  return numbers;
}

std::optional<glm::ivec2> SvgSize(const std::string& text) {
  const size_t start = text.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  const size_t end = text.find('>', start);
  const std::string tag =
      text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::vector<float> width = Numbers(tag, "width");
  std::vector<float> height = Numbers(tag, "height");
  const std::vector<float> viewBox = Numbers(tag, "viewBox");
  // The viewBox fills in only what is absent: width 10 with viewBox 0 0 24 32 gives 10 x 32.
  if (viewBox.size() == 4) {
    if (width.empty()) width = {viewBox[2]};
    if (height.empty()) height = {viewBox[3]};
  }
  if (width.empty() || height.empty() || width[0] <= 0.0f || height[0] <= 0.0f) return std::nullopt;
  // Rounds up so that a fractional size still fits: 10.2 becomes 11.
  return glm::ivec2(static_cast<int>(std::ceil(width[0])), static_cast<int>(std::ceil(height[0])));
}

}  // namespace

std::optional<glm::ivec2> ImageHeader::ReadSize(const std::filesystem::path& file,
                                                std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // The whole file is held because the svg tag may come after a prolog or comments of any length.
  const std::string data = buffer.str();
  if (auto png = PngSize(data)) return png;
  if (auto svg = SvgSize(data)) return svg;
  error = file.string() + " is neither a PNG nor an SVG with a size";
  return std::nullopt;
}

}  // namespace engine
