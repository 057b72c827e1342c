/*
 * Registers the service components with the engine's registry by type, and along the way the enum
 * names their documents use.
 */
#include "services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "services/AnimationController_Base.h"
#include "services/AudioManager.h"
#include "services/AudioResource.h"
#include "services/BaseRotation.h"
#include "services/CameraManager.h"
#include "services/CameraShake.h"
#include "services/CoinManager.h"
#include "services/CoinTween.h"
#include "services/CoinTweenPanel.h"
#include "services/CreateCurvyPoint.h"
#include "services/DrawMove.h"
#include "services/IK.h"
#include "services/LookAtCamera.h"
#include "services/MainCameraController.h"
#include "services/ObjLookAtCamera.h"
#include "services/ParentFitter.h"
#include "services/PlayerAniCon.h"
#include "services/PlayerController.h"
#include "services/RandomMove.h"
#include "services/SDKStarter.h"
#include "services/ServiceEnumNames.h"
#include "services/ShakeEffect.h"
#include "services/Star.h"
#include "services/Timer.h"
#include "services/TrailRender.h"
#include "services/UIArrow.h"
#include "services/UICameraController.h"
#include "services/UIFollowMouse.h"
#include "services/UIJumpCtrl.h"
#include "services/VellTweenExtension.h"
#include "services/VibratorManager.h"
#include "services/_AnimationEvent.h"

// A new component needs its include above and a line here. If its Reflect visits an enum that
// documents give by name, those names have to be registered too, as is done for SDKStarter.
void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AudioManager>();
  registry.Register<AudioResource>();
  registry.Register<VibratorManager>();
  // SDKStarter::Reflect visits two enum fields, and these names let a document write them as text.
  SDKStarter::RegisterEnumNames();
  registry.Register<SDKStarter>();
  registry.Register<CoinManager>();
  registry.Register<CoinTweenPanel>();
  registry.Register<CoinTween>();
  // The five drivers from here on have no include of their own name above, unlike the other types
  // registered in this function.
  registry.Register<VellTweenAnchorPosDriver>();
  registry.Register<VellTweenColorDriver>();
  registry.Register<VellTweenPositionDriver>();
  registry.Register<VellTweenRotationDriver>();
  registry.Register<VellTweenScaleDriver>();
  // Covers enumerations used by components registered below, among them ShakeSpace, which
  // ShakeEffect reflects inside its cameraShake field.
  ServiceEnumNames::Register();
  registry.Register<CameraManager>();
  registry.Register<MainCameraController>();
  registry.Register<UICameraController>();
  // Two classes are called CameraShake. This one is a component; the one nested in ShakeEffect is
  // a plain settings object, reached through ShakeEffect::Reflect and so not registered.
  registry.Register<PM_CameraShake::CameraShake>();
  registry.Register<ShakeEffect>();
  registry.Register<Timer>();
  registry.Register<UIJumpCtrl>();
  registry.Register<Star>();
  registry.Register<UIArrow>();
  registry.Register<UIFollowMouse>();
  registry.Register<DrawMove>();
  registry.Register<BaseRotation>();
  registry.Register<RandomMove>();
  registry.Register<LookAtCamera>();
  registry.Register<ObjLookAtCamera>();
  registry.Register<IK>();
  registry.Register<TrailRender>();
  registry.Register<AnimationController_Base>();
  registry.Register<PlayerAniCon>();
  registry.Register<ParentFitter>();
  registry.Register<PlayerController>();
  registry.Register<CreateCurvyPoint>();
  registry.Register<_AnimationEvent>();
}
