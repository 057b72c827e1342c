/*
 * Fills one component registry with the engine's component families and then the game's own types.
 * Enumeration names go in through separate static calls, which do not take the registry, placed
 * ahead of component types that follow them. The calls name types and pass no objects, so nothing
 * here places a component in a scene. A component added to the game needs its header among the
 * includes and a line of its own in the list, because nothing discovers types by itself.
 */
#include "frame/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UiComponents.h"
#include "frame/FuncManager.h"
#include "frame/GameEnumNames.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/LoadingPanel.h"
#include "frame/LevelManager.h"
#include "frame/PackedAssetLoader.h"
#include "puzzle/LevelMessage.h"
#include "screens/LevelBarPanel.h"
#include "frame/UIManager.h"
#include "meta/CollectBtn.h"
#include "meta/CollectPanel.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/FuncBtn_AddSlot.h"
#include "puzzle/FuncBtn_ClearSlot.h"
#include "puzzle/FuncBtn_Pliers.h"
#include "puzzle/SecondLvFuncPanel.h"
#include "puzzle/GuideHand.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/TransitionEffect.h"
#include "screens/TransitionPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"
#include "services/AudioManager.h"
#include "services/AudioResource.h"
#include "services/VibratorManager.h"
#include "services/SDKStarter.h"
#include "frame/Bezier.h"
#include "frame/TransformTools.h"
#include "puzzle/RingManager.h"
#include "puzzle/RingLayer.h"
#include "puzzle/Ring.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/RingAni.h"
#include "puzzle/AddPedestal.h"
#include "puzzle/RingBoard.h"
#include "puzzle/RemoveMgr.h"
#include "puzzle/Pedestal.h"
#include "puzzle/DragBox.h"
#include "puzzle/SlotMgr.h"
#include "puzzle/Slot.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/ReceiveLinkObj.h"
#include "screens/LinkCountPanel.h"
#include "screens/HintText.h"
#include "screens/HintTextPanel.h"
#include "screens/HomePanel.h"
#include "screens/MenuPanel.h"
#include "screens/MenuBtn.h"
#include "screens/MenuBtn_LeaderboardPanel.h"
#include "screens/MenuBtn_ShopPanel.h"
#include "screens/TipsPanel.h"
#include "screens/SelectLevel.h"
#include "screens/AddHeartPanel.h"
#include "screens/LeaderboardPanel.h"
#include "screens/ShopPanel.h"
#include "puzzle/BandSpec.h"
#include "puzzle/RingBehaviourLogic.h"
#include "frame/CoinManager.h"
#include "services/CoinTween.h"
#include "services/CoinTweenPanel.h"
#include "services/VellTweenExtension.h"
#include "services/CameraManager.h"
#include "services/MainCameraController.h"
#include "services/UICameraController.h"
#include "services/CameraShake.h"
#include "services/ShakeEffect.h"
#include "services/Timer.h"
#include "services/UIJumpCtrl.h"
#include "services/Star.h"
#include "services/UIArrow.h"
#include "services/UIFollowMouse.h"
#include "services/DrawMove.h"
#include "services/BaseRotation.h"
#include "services/RandomMove.h"
#include "services/LookAtCamera.h"
#include "services/ObjLookAtCamera.h"
#include "services/IK.h"
#include "services/TrailRender.h"
#include "services/AnimationController_Base.h"
#include "services/PlayerAniCon.h"
#include "services/ParentFitter.h"
#include "services/PlayerController.h"
#include "services/CreateCurvyPoint.h"
#include "services/_AnimationEvent.h"
#include "services/ServiceEnumNames.h"
#include "chain/Link.h"

// Running this and RegisterFrameComponents on one registry hands the ten frame types to Register
// twice, since this function lists them itself instead of calling the other.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // Costs nothing if a record's Reflect has already run it, because the tables are built on the
  // first call alone. Calling it here also covers enumerations that are read or printed before any
  // such record is visited.
  GameEnumNames::Register();
  // The engine's families go in through one function each, so a new engine component belongs in
  // its family's function and the list further down stays limited to the game's types.
  engine::RegisterUiComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterCameraComponents(registry);
  engine::RegisterAnimComponents(registry);
  // Registering a manager's type here does not make it available to GetManager. That lookup reads
  // managerDict, which is filled when a FuncManager wakes and finds the manager as a component on
  // its own object or below it.
  registry.Register<FuncManager>();
  registry.Register<UIManager>();
  // A scene that uses GameManager also needs two of the types below. Reaching Completed reads the
  // level number from GlobalModelMgr and advances it through GetManager<LevelManager>, and either
  // one missing raises a SetupError. Reaching Fail without GlobalModelMgr merely logs a warning
  // and skips the failed event.
  registry.Register<GameManager>();
  registry.Register<GlobalModelMgr>();
  registry.Register<LevelManager>();
  registry.Register<PackedAssetLoader>();
  registry.Register<LevelMessage>();
  registry.Register<LevelBarPanel>();
  registry.Register<LPoolManager>();
  registry.Register<LoadingPanel>();
  registry.Register<AudioManager>();
  registry.Register<AudioResource>();
  registry.Register<VibratorManager>();
  // SDKStarter brings its own enumeration names through a static function, so they are entered
  // without an SDKStarter object and before its type is registered.
  SDKStarter::RegisterEnumNames();
  registry.Register<SDKStarter>();
  // These two and the eight frame types from FuncManager to LoadingPanel are the ones
  // RegisterFrameComponents lists too; keep both lists in step.
  registry.Register<TransformTools>();
  registry.Register<Bezier>();
  registry.Register<LevelPanel>();
  registry.Register<SettingPanel>();
  registry.Register<RestartPanel>();
  registry.Register<NextLevelPanel>();
  registry.Register<TransitionPanel>();
  registry.Register<TransitionEffect>();
  registry.Register<WinPartPanel>();
  registry.Register<FuncBtnPanel>();
  // The three booster types stand beside the three names in the ButtonType table: AddSlot,
  // ClearSlot and Pliers. A further booster that documents should refer to by name needs an entry
  // in that table as well as a line here.
  registry.Register<FuncBtn_AddSlot>();
  registry.Register<FuncBtn_ClearSlot>();
  registry.Register<FuncBtn_Pliers>();
  registry.Register<SecondLvFuncPanel>();
  registry.Register<GuideHand>();
  registry.Register<CollectPanel>();
  registry.Register<CollectBtn>();
  registry.Register<RingManager>();
  registry.Register<RingLayer>();
  registry.Register<Ring>();
  registry.Register<RemoveRing>();
  registry.Register<RingAni>();
  registry.Register<AddPedestal>();
  registry.Register<RingBoard>();
  registry.Register<RemoveMgr>();
  registry.Register<Pedestal>();
  registry.Register<DragBox>();
  registry.Register<SlotMgr>();
  registry.Register<Slot>();
  registry.Register<BufferMgr>();
  registry.Register<ReceiveLinkObjMgr>();
  registry.Register<ReceiveObjPos>();
  registry.Register<ReceiveLinkObj>();
  registry.Register<LinkCountPanel>();
  registry.Register<HintText>();
  registry.Register<HintTextPanel>();
  registry.Register<HomePanel>();
  registry.Register<MenuPanel>();
  registry.Register<MenuBtn>();
  registry.Register<MenuBtn_LeaderboardPanel>();
  registry.Register<MenuBtn_ShopPanel>();
  registry.Register<TipsPanel>();
  registry.Register<SelectLevel>();
  registry.Register<AddHeartPanel>();
  registry.Register<LeaderboardPanel>();
  registry.Register<ShopPanel>();
  registry.Register<BandSpec>();
  registry.Register<RingBehaviourLogic>();
  registry.Register<CoinManager>();
  registry.Register<CoinTweenPanel>();
  registry.Register<CoinTween>();
  // The five drivers are registered one by one and have no include under their own names.
  // Registering CoinTween or any other type does not bring them in, so a further driver needs its
  // own line.
  registry.Register<VellTweenAnchorPosDriver>();
  registry.Register<VellTweenColorDriver>();
  registry.Register<VellTweenPositionDriver>();
  registry.Register<VellTweenRotationDriver>();
  registry.Register<VellTweenScaleDriver>();
  registry.Register<Link>();
  // Entered ahead of the service types that follow, from CameraManager on. AudioManager,
  // VibratorManager, SDKStarter and the coin types are already registered by this point, so their
  // registration cannot rely on these names.
  ServiceEnumNames::Register();
  registry.Register<CameraManager>();
  registry.Register<MainCameraController>();
  registry.Register<UICameraController>();
  // The qualifier is needed because CameraShake is declared inside the PM_CameraShake namespace,
  // while this function is at global scope.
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
