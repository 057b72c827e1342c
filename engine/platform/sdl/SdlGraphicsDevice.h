#pragma once
// Textures, texts and drawing on an SDL_Renderer. Image files are decoded by SDL_image, texts
// rasterised by SDL_ttf with the game's font; the draw list goes through SDL_RenderGeometry.
//
// Texts are cached by text and style, least recently used first out once the cache holds more
// than its capacity. Callers ask for a text's texture in every frame that draws it: a handle
// that has fallen out of the cache draws nothing (handles are never reused, so it never draws
// another texture). Texts asked for since the last Draw are kept up to four times the capacity.
//
// Grey copies of image files are decoded again from the file (the pixels of a texture cannot be
// read back everywhere) and kept as long as the device.
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/sdl/RgbaImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/GreyTextureSource.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct _TTF_Font;

namespace engine {

class SdlGraphicsDevice : public GraphicsDevice, public GreyTextureSource {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr size_t kDefaultTextCacheCapacity = 512;
  // An SVG whose longer side is shorter than this is rasterised larger, so that it stays sharp
  // when drawn scaled up; TextureSize still reports the size the file declares.
  static constexpr int kSvgRasterSide = 512;

  // `fontPath` as given in the options (empty: $RINGSORT_FONT, else the Debian path). The font
  // is opened on first use; `ttfReady` false means SDL_ttf did not start and texts are skipped.
  SdlGraphicsDevice(SDL_Renderer* renderer, const std::string& fontPath, bool ttfReady);
  ~SdlGraphicsDevice() override;
  SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
  SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

  // PNG or SVG, cached per path; a missing or unreadable file logs an error naming it and yields
  // a magenta 8x8 placeholder.
  TextureHandle LoadTexture(const std::string& path) override;
  glm::ivec2 TextureSize(TextureHandle texture) const override;
  // None for an empty text, or when the font is missing (an error is logged once). The style's
  // alignment places the lines of a wrapped or multi-line text (one line has nothing to align).
  TextureHandle TextTexture(const std::string& utf8, const TextStyle& style) override;
  // Rough sizes when the font is missing, so layout still works.
  glm::ivec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  glm::ivec2 ScreenSize() const override { return screen_; }
  // Made once per texture, with the original's size. Texts (white) and the placeholder (kept
  // magenta, so that a missing file still shows) are their own grey; a grey copy is too. None
  // for none or for a handle that is not loaded. A file that cannot be read again logs an error
  // naming it and keeps its colours.
  TextureHandle GreyTexture(TextureHandle texture) override;

  void SetScreenSize(glm::ivec2 size) { screen_ = size; }
  // Clears with the list's colour and draws it into the back buffer; presenting is the caller's.
  void Draw(const DrawList& list);
  // The back buffer's pixels, opaque; nothing (and an error logged) when they cannot be read.
  std::optional<RgbaImage> ReadBackBuffer();

  // The font path in use, after the environment and the default were consulted.
  const std::string& fontPath() const { return fontPath_; }
  static std::string ResolveFontPath(const std::string& fromOptions);
  size_t textCacheSize() const { return texts_.size(); }
  void SetTextCacheCapacity(size_t capacity);
  // True while the handle names a live texture.
  bool Knows(TextureHandle texture) const { return textures_.count(texture.id) > 0; }

 private:
  struct Texture {
    SDL_Texture* sdl = nullptr;
    glm::ivec2 size{0};  // the size the file declares; an SVG may be rasterised larger
    std::string file;    // the image file it came from; empty for texts and the placeholder
    bool grey = false;
  };
  struct TextEntry {
    TextureHandle handle;
    std::list<std::string>::iterator lru;
    std::uint64_t frame = 0;
  };

  TextureHandle AddTexture(SDL_Surface* surface, glm::ivec2 size);
  TextureHandle Placeholder();
  SDL_Surface* LoadSurface(const std::string& path, glm::ivec2& declaredSize, std::string& error);
  _TTF_Font* FontFor(const TextStyle& style);
  void EvictTexts();
  void ForgetTexture(TextureHandle handle);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool fontFailed_ = false;
  glm::ivec2 screen_{0};
  std::uint32_t nextId_ = 1;
  std::unordered_map<std::uint32_t, Texture> textures_;
  std::unordered_map<std::string, TextureHandle> byPath_;
  std::unordered_map<std::uint32_t, TextureHandle> greys_;  // by the original's id
  TextureHandle placeholder_;  // one texture for every file that failed
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;

  std::unordered_map<std::string, TextEntry> texts_;
  std::list<std::string> lru_;  // most recent first
  size_t textCapacity_ = kDefaultTextCacheCapacity;
  std::uint64_t frame_ = 0;

  std::vector<SDL_Vertex> vertexScratch_;  // kept between frames to spare allocations
  std::vector<int> indexScratch_;
  std::set<std::uint32_t> warnedHandles_;
  bool warnedBadBatch_ = false;
};

}  // namespace engine
