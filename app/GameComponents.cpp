/*
 * Fills the given registry by calling one registration function per module, the engine's modules
 * first and then the game's.
 */
#include "app/GameComponents.h"

#include "chain/ChainComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "frame/FrameComponents.h"
#include "meta/MetaComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "screens/ScreensComponents.h"
#include "services/ServicesComponents.h"

// A new module's components need a call here before scenes can name them. The level benchmark runs
// this again on the same global registry whenever its function is repeated, so each registration
// has to bear being repeated.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterUiComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterCameraComponents(registry);
  engine::RegisterAnimComponents(registry);
  RegisterFrameComponents(registry);
  RegisterServicesComponents(registry);
  RegisterPuzzleComponents(registry);
  RegisterChainComponents(registry);
  RegisterMetaComponents(registry);
  RegisterScreensComponents(registry);
}
