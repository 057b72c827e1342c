/*
 * Opens an SDL window with a renderer, turns SDL's events into runtime and Input calls, and shows
 * finished draw lists. The constructor starts the parts in a fixed order (video, image and font
 * libraries, window, renderer, graphics device) and Shutdown undoes it backwards, also after a
 * failed start. In a frame, FrameStart pumps the events; Present later draws and shows the list,
 * keeps it for CaptureLastFrame and Screenshot, and waits if nothing else paces the loop. Mouse
 * and fingers share one pointer through owner_, which decides whose events count.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/ScreenCoords.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/platform/sdl/SdlRumbleVibrator.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int kPacedFrameRate = 60;

// Keys go by keycode, so by the letter the keyboard layout gives, not by position; None marks a
// key that HandleEvent drops.
KeyCode MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_a:
      return KeyCode::A;
    case SDLK_d:
      return KeyCode::D;
    case SDLK_h:
      return KeyCode::H;
    case SDLK_j:
      return KeyCode::J;
    case SDLK_k:
      return KeyCode::K;
    case SDLK_q:
      return KeyCode::Q;
    case SDLK_s:
      return KeyCode::S;
    case SDLK_w:
      return KeyCode::W;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button is the game's Escape
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    default:
      return KeyCode::None;
  }
}

// SDL keeps just the latest error, so call this before another SDL call can replace it.
std::string SdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

}  // namespace

SdlPlatform::SdlPlatform(const PlatformOptions& options, std::unique_ptr<AudioDevice> audio,
                         std::unique_ptr<Vibrator> vibrator)
    : headless_(options.headless),
      audio_(audio ? std::move(audio) : std::make_unique<SilentAudioDevice>()),
      vibrator_(vibrator ? std::move(vibrator) : std::make_unique<RecordingVibrator>()) {
  rumble_ = dynamic_cast<SdlRumbleVibrator*>(vibrator_.get());
  try {
    // Override priority beats a driver set in the environment, which a normal hint would not.
    if (headless_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The override would outlive this platform and hide the display from a later window.
    if (headless_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0)
      throw PlatformError(
          SdlError(headless_ ? "cannot start SDL's offscreen video" : "cannot start SDL video"));
    // The started flags tell Shutdown which libraries to quit if a later step throws.
    sdlStarted_ = true;
    if (!headless_ && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
      Log::Warning("no display was found: SDL draws the window offscreen");
    // IMG_Init returns the formats it has ready, so the PNG bit is tested; a failure is logged and
    // the start goes on.
    imgStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!imgStarted_) Log::Warning(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
      Log::Error(std::string("cannot start SDL_ttf; texts are not drawn: ") + TTF_GetError());

    // The click that gives the window focus also arrives as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const int width = std::max(options.width, 1);
    const int height = std::max(options.height, 1);
    // A phone keeps a portrait game upright.
    if (height >= width) SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    const Uint32 windowFlags =
        headless_ ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    if (!window_) throw PlatformError(SdlError("cannot create the window"));

    if (headless_) {
      // A plain surface behind the offscreen window: no GPU driver is loaded just to hold pixels.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    } else {
      renderer_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      // Without a GPU renderer the software one is used; vsync_ then ends up false and Pace does
      // the waiting.
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw PlatformError(SdlError("cannot create a renderer"));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The software renderer claims vsync it does not wait for.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);

    graphics_ = std::make_unique<SdlGraphicsDevice>(renderer_, options.fontPath, ttfStarted_);
    // Needs window_, renderer_ and graphics_, so it cannot move up.
    UpdateSizes();
    Log::Info(std::string(headless_ ? "headless" : "window") + " " +
              std::to_string(drawableSize_.x) + "x" + std::to_string(drawableSize_.y) +
              ", renderer " + info.name + (vsync_ ? " with vsync" : ""));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the parts already started are released
    // here.
    Shutdown();
    throw;
  }
}

SdlPlatform::~SdlPlatform() {
  Shutdown();
}

// Runs from the destructor or a failed constructor, so it copes with parts that never started;
// clearing each pointer and flag makes a second call do nothing.
void SdlPlatform::Shutdown() {
  // The devices may hold SDL resources of their own (mixer, controllers): they go first.
  rumble_ = nullptr;
  audio_.reset();
  vibrator_.reset();
  // Built on renderer_, so it goes before it, and the renderer goes before its window.
  graphics_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ttfStarted_) TTF_Quit();
  ttfStarted_ = false;
  if (imgStarted_) IMG_Quit();
  imgStarted_ = false;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

// The window size is in the units of mouse events, the drawable size in pixels: on a high-density
// display an 800x600 window may have 1600x1200 pixels. If the renderer cannot tell, the two count
// as equal.
void SdlPlatform::UpdateSizes() {
  SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
  if (SDL_GetRendererOutputSize(renderer_, &drawableSize_.x, &drawableSize_.y) != 0)
    drawableSize_ = windowSize_;
  graphics_->SetScreenSize(drawableSize_);
  Screen::SetSize(drawableSize_.x, drawableSize_.y);
}

void SdlPlatform::QueuePointer(PointerPhase phase, glm::vec2 screen) {
  // Kept for the release on focus loss, whose event has no position.
  lastPointer_ = screen;
  Input::QueuePointer({phase, screen});
}

// The left button is the pointer; the right and middle ones are only buttons.
static void QueueOtherButton(int sdlButton, bool down) {
  // Input's numbers here are 1 for right and 2 for middle; extra buttons are dropped.
  if (sdlButton == SDL_BUTTON_RIGHT) Input::QueueMouseButton(1, down);
  if (sdlButton == SDL_BUTTON_MIDDLE) Input::QueueMouseButton(2, down);
}

// Uses Runtime::Current() and Input, so FrameStart calls it just while a runtime exists. The
// pointer goes to whichever presses first, mouse or finger, and stays with it until its release or
// a focus loss; presses from the other are ignored meanwhile.
void SdlPlatform::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Runtime::Current().RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        Runtime::Current().RequestQuit();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateSizes();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && owner_ != PointerOwner::None) {
        // The release may never reach us; a pointer stuck down would drag forever.
        owner_ = PointerOwner::None;
        // With no owner left, a late real release is ignored, so Input gets one Up per Down.
        QueuePointer(PointerPhase::Up, lastPointer_);
      }
      break;
    // Touches also arrive as synthetic mouse events (and the reverse); each is taken once.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button != SDL_BUTTON_LEFT) {
        // Does not touch owner_, so these buttons work even while a finger holds the pointer.
        QueueOtherButton(e.button.button, true);
        break;
      }
      if (owner_ == PointerOwner::None) {
        owner_ = PointerOwner::Mouse;
        QueuePointer(PointerPhase::Down, ScreenCoords::WindowToScreen(e.button.x, e.button.y,
                                                                      windowSize_, drawableSize_));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && owner_ == PointerOwner::Mouse)
        QueuePointer(PointerPhase::Move, ScreenCoords::WindowToScreen(e.motion.x, e.motion.y,
                                                                      windowSize_, drawableSize_));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button != SDL_BUTTON_LEFT) {
        QueueOtherButton(e.button.button, false);
        break;
      }
      if (owner_ == PointerOwner::Mouse) {
        owner_ = PointerOwner::None;
        QueuePointer(PointerPhase::Up, ScreenCoords::WindowToScreen(e.button.x, e.button.y,
                                                                    windowSize_, drawableSize_));
      }
      break;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // A second finger finds the pointer taken and is ignored; once the first lifts, it must
      // touch anew to take over.
      if (owner_ == PointerOwner::None) {
        owner_ = PointerOwner::Finger;
        finger_ = e.tfinger.fingerId;
        // Touch positions run from 0 to 1 across the window, so the drawable size alone is enough.
        QueuePointer(PointerPhase::Down,
                     ScreenCoords::TouchToScreen(e.tfinger.x, e.tfinger.y, drawableSize_));
      }
      break;
    case SDL_FINGERMOTION:
      if (owner_ == PointerOwner::Finger && e.tfinger.touchId != SDL_MOUSE_TOUCHID &&
          e.tfinger.fingerId == finger_)
        QueuePointer(PointerPhase::Move,
                     ScreenCoords::TouchToScreen(e.tfinger.x, e.tfinger.y, drawableSize_));
      break;
    case SDL_FINGERUP:
      if (owner_ == PointerOwner::Finger && e.tfinger.touchId != SDL_MOUSE_TOUCHID &&
          e.tfinger.fingerId == finger_) {
        owner_ = PointerOwner::None;
        QueuePointer(PointerPhase::Up,
                     ScreenCoords::TouchToScreen(e.tfinger.x, e.tfinger.y, drawableSize_));
      }
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one key down.
      if (!e.key.repeat)
        if (KeyCode key = MapKey(e.key.keysym.sym); key != KeyCode::None) Input::QueueKeyDown(key);
      break;
    default:
      break;
  }
}

void SdlPlatform::FrameStart() {
  if (rumble_) rumble_->Tick();
  SDL_Event e;
  const bool running = Runtime::TryCurrent() != nullptr;
  // Outside a runtime there is no Input to hand events to; they are drained all the same.
  while (SDL_PollEvent(&e))
    if (running) HandleEvent(e);
  Screen::SetSize(drawableSize_.x, drawableSize_.y);
}

void SdlPlatform::Present(const DrawList& list) {
  graphics_->Draw(list);
  SDL_RenderPresent(renderer_);
  // A copy, since CaptureLastFrame needs the list after the caller's may have changed.
  last_ = list;
  presented_ = true;
  Pace();
}

void SdlPlatform::Pace() {
  // Headless runs go as fast as they can; with vsync, SDL_RenderPresent has already waited.
  if (headless_ || vsync_) return;
  Runtime* rt = Runtime::TryCurrent();
  const int target =
      rt && rt->time().targetFrameRate > 0 ? rt->time().targetFrameRate : kPacedFrameRate;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(target);
  std::uint64_t now = SDL_GetPerformanceCounter();
  // Zero means there is no earlier present to measure from, so the first frame does not wait.
  if (lastPresentCounter_ != 0 && now - lastPresentCounter_ < period) {
    // With a counter of 1,000,000 a second and a target of 60, the period is 16,666; if 10,000
    // have passed, 6,666 are left, which rounds down to 6 ms.
    SDL_Delay(static_cast<Uint32>((period - (now - lastPresentCounter_)) * 1000 / frequency));
    now = SDL_GetPerformanceCounter();
  }
  // The time after the sleep, so a late frame moves the schedule and is not made up by shorter
  // ones.
  lastPresentCounter_ = now;
}

std::optional<RgbaImage> SdlPlatform::CaptureLastFrame() {
  if (!presented_) {
    Log::Error("cannot capture the frame: nothing was presented yet");
    return std::nullopt;
  }
  // Drawing the list again reads the same in every renderer, where the presented buffer may
  // already be gone.
  graphics_->Draw(last_);
  // Read before a present, which would leave the back buffer undefined; the window itself does not
  // change.
  return graphics_->ReadBackBuffer();
}

bool SdlPlatform::Screenshot(const std::string& pngPath) {
  auto frame = CaptureLastFrame();
  if (!frame) {
    Log::Error("cannot write the screenshot " + pngPath);
    return false;
  }
  if (!frame->SavePng(pngPath)) return false;
  Log::Info("screenshot written to " + pngPath);
  return true;
}

float SdlPlatform::FrameSeconds() {
  if (headless_) return kHeadlessFrameSeconds;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Each call starts the next measurement, so a second call in one frame would return just the
  // time since the first.
  const std::uint64_t previous = std::exchange(lastFrameCounter_, now);
  if (previous == 0) return kHeadlessFrameSeconds;
  return static_cast<float>(static_cast<double>(now - previous) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace engine
