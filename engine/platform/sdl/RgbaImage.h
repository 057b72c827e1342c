#pragma once
// An image as 8-bit RGBA rows, top row first: what screenshots are made of, and how tests and
// tools read PNG files back.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class RgbaImage {
 public:
  RgbaImage() = default;
  RgbaImage(int width, int height)
      : width_(width), height_(height), pixels_(size_t(width) * height * 4) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  // (x, y) from the top-left corner; outside the image reads as transparent black.
  glm::u8vec4 At(int x, int y) const;

  // Any format SDL_image reads (PNG, SVG at its own size, ...); nothing, and an error logged
  // naming the file, when it cannot.
  static std::optional<RgbaImage> Load(const std::filesystem::path& file);
  // Creates the parent folders; false, and an error logged naming the file, when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
