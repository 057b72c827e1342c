/*
 * Registers the one platform of the current runtime and looks it up again. Install hands ownership
 * to the runtime and returns a reference; Current gives null when there is no runtime or no
 * platform in it.
 */
#include "engine/platform/Platform.h"

#include <cassert>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

Platform* Platform::Current() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<Platform>() : nullptr;
}

Platform& Platform::Install(std::unique_ptr<Platform> platform) {
  assert(platform);
  Runtime& rt = Runtime::Current();
  if (Platform* existing = rt.FindSystem<Platform>()) {
    // Replacing it would leave the runtime's system order pointing at a destroyed platform.
    assert(!"a platform is already installed");
    // Reached where assert is compiled out; the refused platform is destroyed with the by-value
    // parameter.
    Log::Error("a platform is already installed in this runtime; the new one is dropped");
    return *existing;
  }
  if (rt.FindSystem<Input>())
    Log::Warning(
        "Input was created before the platform: pointer and key events arrive a frame late");
  // Taken before the move empties the pointer; the object itself stays where it is.
  Platform& ref = *platform;
  rt.AddSystem(typeid(Platform), std::move(platform));
  return ref;
}

}  // namespace engine
