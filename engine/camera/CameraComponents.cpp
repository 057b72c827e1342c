/*
 * Makes the camera module's three component types known to the registry and gives the blend styles
 * their text names. The registry is the caller's, while the names go through a static call that
 * takes no registry.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/assets/EnumNames.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents(ComponentRegistry& registry) {
  registry.Register<VirtualCamera>();
  registry.Register<FramingTransposer>();
  registry.Register<CameraBrain>();
  // The list is written by hand, so a style added to CameraBlendStyle needs its own pair here.
  EnumNames::Register<CameraBlendStyle>({{"Cut", CameraBlendStyle::Cut},
                                         {"EaseInOut", CameraBlendStyle::EaseInOut},
                                         {"EaseIn", CameraBlendStyle::EaseIn},
                                         {"EaseOut", CameraBlendStyle::EaseOut},
                                         {"HardIn", CameraBlendStyle::HardIn},
                                         {"HardOut", CameraBlendStyle::HardOut},
                                         {"Linear", CameraBlendStyle::Linear}});
}

}  // namespace engine
