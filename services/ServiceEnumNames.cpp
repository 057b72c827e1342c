/*
 * Enters the text names of five enumerations in the engine's EnumNames table, one call for each
 * type.
 */
#include "services/ServiceEnumNames.h"

#include "engine/assets/EnumNames.h"
#include "services/CameraShake.h"
#include "services/CameraType.h"
#include "services/DirectionEnum.h"
#include "services/SelectXYZ.h"
#include "services/ShakeSpace.h"

void ServiceEnumNames::Register() {
  using engine::EnumNames;
  using ShakeCameraType = PM_CameraShake::CameraShake::CameraType;
  EnumNames::Register<CameraType>(
      {{"MainCamera", CameraType::MainCamera}, {"AssistantCamera", CameraType::AssistantCamera}});
  // This CameraType is nested in CameraShake and is a different type from the one registered
  // above, hence the alias.
  EnumNames::Register<ShakeCameraType>({{"NormalCamera", ShakeCameraType::NormalCamera},
                                        {"VirtualCamera", ShakeCameraType::VirtualCamera}});
  EnumNames::Register<ShakeSpace>({{"Screen", ShakeSpace::Screen}, {"World", ShakeSpace::World}});
  EnumNames::Register<DirectionEnum>(
      {{"X", DirectionEnum::X}, {"Y", DirectionEnum::Y}, {"Z", DirectionEnum::Z}});
  // The axis names are lower case here but upper case for DirectionEnum, each following its
  // enumerators.
  EnumNames::Register<SelectXYZ>(
      {{"x", SelectXYZ::x}, {"y", SelectXYZ::y}, {"z", SelectXYZ::z}, {"None", SelectXYZ::None}});
}
