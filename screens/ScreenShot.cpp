/*
 * Gives a developer run its screenshot and time keys, polled each frame in Update. TakeScreenShot
 * builds the target from Folder and a name made of the screen size and a random identifier, so
 * repeated shots do not overwrite each other, then lets the platform capture the screen.
 */
#include "screens/ScreenShot.h"

#include <cstdio>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerStore.h"

namespace {

std::string ScreenSize() {
  return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

// A random version-4 identifier; the game's own random source stays untouched so that seeded
// runs repeat.
std::string NewGuid() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  for (unsigned char& x : b) x = static_cast<unsigned char>(byte(device));
  // Sets the version and variant bits of the identifier: the high half of byte 6 becomes 4 (0xAB
  // turns into 0x4B), and the top two bits of byte 8 become 10 (0xFF turns into 0xBF).
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  // 32 hex digits, 4 hyphens and the closing zero.
  char out[37];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                b[14], b[15]);
  return out;
}

}  // namespace

std::filesystem::path ScreenShot::Folder() {
  const engine::Database& db = engine::PlayerStore::Current().database();
  // A store in memory has no directory to write beside; TakeScreenShot takes the empty path as the
  // sign to give up.
  if (db.inMemory()) return {};
  return db.path().parent_path() / "Screenshot" / ScreenSize();
}

std::filesystem::path ScreenShot::TakeScreenShot() {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) {
    engine::Log::Error("screenshot: the player's data is not kept on disk, so there is no folder for it");
    return {};
  }
  auto* platform = engine::Runtime::Current().FindSystem<engine::Platform>();
  if (!platform) {
    engine::Log::Error("screenshot: no platform to capture the screen");
    return {};
  }
  const std::string name = ScreenSize() + "_" + NewGuid() + ".png";
  const std::filesystem::path file = folder / name;
  if (!platform->Screenshot(file.string())) return {};
  engine::Log::Info("***Screenshot" + name + "***");
  return file;
}

void ScreenShot::ShowTxt(const std::string& txt) { engine::Log::Info("t---->" + txt); }

void ScreenShot::Update() {
  if (isShooting || !engine::Application::devMode()) return;
  // Only the screenshot depends on usingSingleScreenShot; the two time keys work without it.
  if (engine::Input::GetMouseButtonDown(2) && usingSingleScreenShot) TakeScreenShot();
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) engine::Time::SetTimeScale(0.0f);
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) engine::Time::SetTimeScale(1.0f);
}
