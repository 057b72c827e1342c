/*
 * Moves pixels between image files and a packed RGBA buffer with four bytes per pixel and no gap
 * between rows. Load decodes a file into a surface, converts it to the buffer's byte order and
 * copies it; SavePng wraps the buffer in a surface without copying and encodes that. Both free the
 * surfaces they make and log the reason when they fail.
 */
#include "engine/platform/sdl/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

glm::u8vec4 RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
  // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::optional<RgbaImage> RgbaImage::Load(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Error("cannot read the image " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means the bytes lie as R, G, B, A in memory on any byte order, which At relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("cannot convert the image " + file.string() + ": " + SDL_GetError());
    return std::nullopt;
  }
  RgbaImage image(rgba->w, rgba->h);
  // A surface row may be padded, so its pitch can exceed width * 4; one copy of the whole block
  // would then shift every row after the first.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.data() + size_t(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

bool RgbaImage::SavePng(const std::filesystem::path& file) const {
  if (width_ <= 0 || height_ <= 0) {
    Log::Error("cannot write " + file.string() + ": the image is empty");
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // A folder that already exists leaves the error code clear.
  if (ec) {
    Log::Error("cannot create the folder of " + file.string() + ": " + ec.message());
    return false;
  }
  // SDL only reads the pixels here, whatever the missing const says.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_, height_,
                                         32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("cannot write " + file.string() + ": " + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
  return ok;
}

}  // namespace engine
