/*
 * Keeps the textures, fonts and text images behind the handles the game draws with, and renders
 * draw lists from them. AddTexture gives out the ids; LoadTexture, GreyTexture and TextTexture
 * each put their own cache in front of it, and Draw looks the ids up in textures_. Only text
 * textures are dropped before the device goes, oldest use first. The frame number ties the two
 * sides together: TextTexture stamps what it hands out, EvictTexts spares the current stamp, and
 * Draw moves on to the next number when it is done.
 */
#include "engine/platform/sdl/SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/RoughTextMeasure.h"

namespace engine {
namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// SDL_ttf lays out newlines only in its wrapped mode.
bool NeedsWrappedMode(const std::string& utf8, const TextStyle& style) {
  return style.wrapWidth > 0 || utf8.find('\n') != std::string::npos;
}

std::string TextKey(const std::string& utf8, const TextStyle& style) {
  // One line looks the same however it is aligned, so its alignments share one texture.
  const int align = NeedsWrappedMode(utf8, style) ? style.horizontalAlign() : 0;
  // "Hi" in regular type at 24 pixels without wrapping gives "24r0a0|Hi". The text stands last, so
  // nothing in it can be mistaken for a style field.
  return std::to_string(style.pixelSize) + (style.bold ? "b" : "r") +
         std::to_string(style.wrapWidth) + "a" + std::to_string(align) + "|" + utf8;
}

void SetWrappedAlign(TTF_Font* font, const TextStyle& style) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  static constexpr int kAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
  // The style's alignment is used as an index, so it must be 0, 1 or 2, for left, centre and
  // right.
  TTF_SetFontWrappedAlign(font, kAligns[style.horizontalAlign()]);
#else
  // Older SDL_ttf starts every line at the left.
  (void)font;
  (void)style;
#endif
}

// Rec. 601 luminance in place; alpha is kept.
void ToLuminance(SDL_Surface* rgba) {
  // Expects four bytes per pixel in R, G, B, A order, so GreyTexture converts the surface first.
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    Uint8* p = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, p += 4) {
      // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
      // 1000 = 76, and white stays at 255.
      const auto grey = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
      p[0] = p[1] = p[2] = grey;
    }
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
}

}  // namespace

std::string SdlGraphicsDevice::ResolveFontPath(const std::string& fromOptions) {
  if (!fromOptions.empty()) return fromOptions;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("RINGSORT_FONT"); env && *env) return env;
  return kDefaultFontPath;
}

// When SDL_ttf is not ready, fontFailed_ starts out true, so FontFor returns null without trying
// to open anything or logging.
SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer, const std::string& fontPath,
                                     bool ttfReady)
    : renderer_(renderer), fontPath_(ResolveFontPath(fontPath)), fontFailed_(!ttfReady) {
  // Covers batches without a texture; AddTexture sets the same mode on each texture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer and SDL_ttf must still be alive here, as the textures and fonts belong to them.
SdlGraphicsDevice::~SdlGraphicsDevice() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture.sdl);
  textures_.clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

// The surface stays the caller's to free. The size is what TextureSize reports and may differ from
// the surface's own, as for an enlarged SVG. An id is used up only when the texture was made.
TextureHandle SdlGraphicsDevice::AddTexture(SDL_Surface* surface, glm::ivec2 size) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureHandle handle{nextId_++};
  textures_[handle.id] = Texture{texture, size};
  return handle;
}

// Made at the first failure and shared from then on. It carries no file name, which is how
// GreyTexture knows to leave it magenta.
TextureHandle SdlGraphicsDevice::Placeholder() {
  if (placeholder_) return placeholder_;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
  placeholder_ = AddTexture(surface, {8, 8});
  SDL_FreeSurface(surface);
  return placeholder_;
}

SDL_Surface* SdlGraphicsDevice::LoadSurface(const std::string& path, glm::ivec2& declaredSize,
                                            std::string& error) {
  const std::string file = AssetPaths::Resolve(path).string();
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = "cannot open " + file;
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  if (IMG_isSVG(rw)) {
    surface = IMG_LoadSVG_RW(rw);
    if (surface) {
      declaredSize = {surface->w, surface->h};
      // A 64x32 SVG has a longer side of 64, so the width becomes 64 * 512 / 64 = 512 and the
      // picture 512x256, while declaredSize stays 64x32. An upright 32x64 one gets width 256 and
      // height 512.
      const int longer = std::max(surface->w, surface->h);
      if (longer > 0 && longer < kSvgRasterSide) {
        const int width = static_cast<int>(
            std::lround(static_cast<double>(surface->w) * kSvgRasterSide / longer));
        // The first decode has read the stream to its end, so the second must start over. If the
        // second fails, the smaller picture is still used.
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        // Height 0 lets SDL_image work it out from the width, keeping the proportions.
        if (SDL_Surface* sharp = IMG_LoadSizedSVG_RW(rw, std::max(width, 1), 0)) {
          SDL_FreeSurface(surface);
          surface = sharp;
        }
      }
    }
  } else {
    // The 0 leaves the stream open, since it is closed below for both branches.
    surface = IMG_Load_RW(rw, 0);
    if (surface) declaredSize = {surface->w, surface->h};
  }
  SDL_RWclose(rw);
  if (!surface) error = file + ": " + IMG_GetError();
  return surface;
}

TextureHandle SdlGraphicsDevice::LoadTexture(const std::string& path) {
  const std::string key = AssetPaths::Normalize(path);
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  std::string error;
  glm::ivec2 size{0};
  TextureHandle handle;
  if (SDL_Surface* surface = LoadSurface(path, size, error)) {
    handle = AddTexture(surface, size);
    // The file name marks the texture as one that GreyTexture can decode again.
    if (handle)
      textures_[handle.id].file = AssetPaths::Resolve(path).string();
    else
      error = std::string("cannot make a texture: ") + SDL_GetError();
    SDL_FreeSurface(surface);
  }
  if (!handle) {
    Log::Error("cannot load the texture " + path + " (" + error + "); drawing a placeholder");
    handle = Placeholder();
  }
  // A failed path is stored with the placeholder, so later requests neither read the file again
  // nor repeat the error.
  byPath_[key] = handle;
  return handle;
}

glm::ivec2 SdlGraphicsDevice::TextureSize(TextureHandle texture) const {
  auto it = textures_.find(texture.id);
  return it == textures_.end() ? glm::ivec2(0) : it->second.size;
}

TextureHandle SdlGraphicsDevice::GreyTexture(TextureHandle texture) {
  if (!texture) return {};
  if (auto it = greys_.find(texture.id); it != greys_.end()) return it->second;
  auto found = textures_.find(texture.id);
  if (found == textures_.end()) return {};
  if (found->second.grey || found->second.file.empty()) return texture;
  // Copies: adding the grey texture may move the entry.
  const std::string file = found->second.file;
  const glm::ivec2 size = found->second.size;

  std::string error;
  glm::ivec2 declared{0};
  TextureHandle grey;
  if (SDL_Surface* surface = LoadSurface(file, declared, error)) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba) {
      ToLuminance(rgba);
      // Takes the original's size, not the one just read, so swapping in the grey copy leaves the
      // layout alone.
      grey = AddTexture(rgba, size);
      SDL_FreeSurface(rgba);
    }
    if (!grey) error = std::string("cannot make a texture: ") + SDL_GetError();
  }
  if (grey) {
    textures_[grey.id].grey = true;
  } else {
    Log::Error("cannot make the grey copy of " + file + " (" + error + "); it keeps its colours");
    grey = texture;  // remembered, so the error is reported once
  }
  greys_[texture.id] = grey;
  return grey;
}

// One font is kept for each clamped size and weight. The first failure to open, at whatever size,
// turns text off for the device's life, so the error is logged once.
_TTF_Font* SdlGraphicsDevice::FontFor(const TextStyle& style) {
  if (fontFailed_) return nullptr;
  const int size = std::clamp(style.pixelSize, 1, 1024);
  const auto key = std::make_pair(size, style.bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(fontPath_.c_str(), size, 0);
  if (!font) {
    fontFailed_ = true;
    Log::Error("cannot open the font " + fontPath_ + " (" + TTF_GetError() +
               "); texts are not drawn. Install fonts-wqy-microhei or set RINGSORT_FONT to a "
               "TTF/TTC file");
    return nullptr;
  }
  if (style.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_[key] = font;
  return font;
}

// A handle without a live texture, such as that of a text that failed, is ignored. Only texts are
// dropped this way, and GreyTexture stores nothing for them, so greys_ keeps no handle to a
// dropped texture.
void SdlGraphicsDevice::ForgetTexture(TextureHandle handle) {
  auto it = textures_.find(handle.id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.sdl);
  textures_.erase(it);
}

void SdlGraphicsDevice::EvictTexts() {
  while (texts_.size() > textCapacity_ && !lru_.empty()) {
    // texts_ and lru_ hold the same keys, added and removed together, so the lookup succeeds.
    auto it = texts_.find(lru_.back());
    // What this frame draws stays, even past the capacity, unless nothing is ever drawn (a tool
    // that only measures) and the cache would grow without end.
    if (it->second.frame == frame_ && texts_.size() <= textCapacity_ * 4) break;
    ForgetTexture(it->second.handle);
    texts_.erase(it);
    lru_.pop_back();
  }
}

void SdlGraphicsDevice::SetTextCacheCapacity(size_t capacity) {
  textCapacity_ = capacity;
  // A smaller capacity takes effect at once and not at the next new text.
  EvictTexts();
}

TextureHandle SdlGraphicsDevice::TextTexture(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return {};
  std::string key = TextKey(utf8, style);
  if (auto it = texts_.find(key); it != texts_.end()) {
    // Splicing moves the node without copying it, so the iterator stored in the entry stays valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.frame = frame_;
    return it->second.handle;
  }
  TTF_Font* font = FontFor(style);
  if (!font) return {};
  // White lets one texture serve every colour, since the vertex colours tint it in Draw; that is
  // why the key holds no colour.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (NeedsWrappedMode(utf8, style)) {
    // The font is shared by every alignment: set it for each text.
    SetWrappedAlign(font, style);
    // A wrap width of 0 breaks lines at newlines only.
    surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white,
                                             static_cast<Uint32>(std::max(style.wrapWidth, 0)));
  } else {
    surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
  }
  TextureHandle handle;
  if (surface) {
    handle = AddTexture(surface, {surface->w, surface->h});
    SDL_FreeSurface(surface);
  }
  // A failure is remembered like a success, so it is reported once and not retried every frame.
  if (!handle) Log::Error("cannot draw the text \"" + utf8 + "\": " + TTF_GetError());
  // The key goes into the list first, because the entry stores the iterator to it and the next
  // line moves the key away.
  lru_.push_front(key);
  texts_[std::move(key)] = TextEntry{handle, lru_.begin(), frame_};
  EvictTexts();
  return handle;
}

glm::ivec2 SdlGraphicsDevice::MeasureText(const std::string& utf8, const TextStyle& style) {
  TTF_Font* font = FontFor(style);
  if (!font) return RoughTextMeasure::Measure(utf8, style);
  // An empty text still takes up one line's height, so an empty field does not collapse.
  if (utf8.empty()) return {0, TTF_FontHeight(font)};
  // Wrapped layout is SDL_ttf's own; measuring what it draws keeps the two in step.
  if (NeedsWrappedMode(utf8, style)) return TextureSize(TextTexture(utf8, style));
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return RoughTextMeasure::Measure(utf8, style);
  return {w, h};
}

void SdlGraphicsDevice::Draw(const DrawList& list) {
  const glm::vec4& c = list.clearColor;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);

  // The vertices are converted once for the whole list, since batches may share them.
  vertexScratch_.resize(list.vertices.size());
  for (size_t i = 0; i < list.vertices.size(); ++i) {
    const DrawVertex& v = list.vertices[i];
    vertexScratch_[i] =
        SDL_Vertex{{v.position.x, v.position.y},
                   {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                   {v.uv.x, v.uv.y}};
  }

  for (const DrawBatch& batch : list.batches) {
    // An empty batch must be left out here: the smallest and largest index of an empty range
    // cannot be read below.
    if (batch.indexCount == 0) continue;
    if (size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) {
      if (!warnedBadBatch_) Log::Error("draw list: a batch reaches past the index list; skipped");
      warnedBadBatch_ = true;
      continue;
    }
    const auto first = list.indices.begin() + batch.firstIndex;
    const auto last = first + batch.indexCount;
    // For the indices 8, 9, 10, 10, 11, 8 the lowest is 8 and the highest 11, so SDL gets 4
    // vertices starting at number 8 and the indices 0, 1, 2, 2, 3, 0.
    const auto [lo, hi] = std::minmax_element(first, last);
    if (*hi >= list.vertices.size()) {
      if (!warnedBadBatch_)
        Log::Error("draw list: an index reaches past the vertex list; batch skipped");
      warnedBadBatch_ = true;
      continue;
    }
    // Only the batch's own vertices go to SDL, which walks every vertex it is given.
    indexScratch_.clear();
    for (auto it = first; it != last; ++it) indexScratch_.push_back(static_cast<int>(*it - *lo));

    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      auto found = textures_.find(batch.texture.id);
      if (found == textures_.end()) {
        // The insert succeeds only the first time for an id, so a missing texture is reported once
        // and not in every frame.
        if (warnedHandles_.insert(batch.texture.id).second)
          Log::Warning("draw list: texture " + std::to_string(batch.texture.id) +
                       " is not loaded (an evicted text?)");
        continue;
      }
      texture = found->second.sdl;
    }
    if (batch.clip) {
      // The rectangle holds x, y, width and height, so z and w are its size.
      if (batch.clipRect.z <= 0 || batch.clipRect.w <= 0) continue;  // nothing of it shows
      const SDL_Rect rect{batch.clipRect.x, batch.clipRect.y, batch.clipRect.z, batch.clipRect.w};
      SDL_RenderSetClipRect(renderer_, &rect);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // The call stands first in the condition, so it runs whatever the flag says; the flag only
    // mutes the log. The range checks above share it, so the first of these errors silences the
    // rest.
    if (SDL_RenderGeometry(renderer_, texture, vertexScratch_.data() + *lo,
                           static_cast<int>(*hi - *lo + 1), indexScratch_.data(),
                           static_cast<int>(indexScratch_.size())) != 0 &&
        !warnedBadBatch_) {
      Log::Error(std::string("draw list: SDL_RenderGeometry failed: ") + SDL_GetError());
      warnedBadBatch_ = true;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // From here on, texts asked for before this Draw may be evicted, while those asked for next get
  // the new number.
  ++frame_;
}

// Has to run after Draw and before the frame is presented, as SDL does not keep the back buffer's
// contents past that.
std::optional<RgbaImage> SdlGraphicsDevice::ReadBackBuffer() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
    return std::nullopt;
  }
  RgbaImage image(w, h);
  // The image has no gaps between its rows, so the pitch is exactly w * 4.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
    Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
    return std::nullopt;
  }
  // The window's own alpha means nothing; a screenshot is opaque.
  for (size_t i = 3; i < size_t(w) * h * 4; i += 4) image.data()[i] = 255;
  return image;
}

}  // namespace engine
