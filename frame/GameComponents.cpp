#include "frame/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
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
#include "puzzle/GuideHand.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"
#include "services/AudioManager.h"
#include "services/AudioResource.h"
#include "services/VibratorManager.h"
#include "frame/Bezier.h"
#include "frame/TransformTools.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  GameEnumNames::Register();
  engine::RegisterUiComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterRenderComponents(registry);
  registry.Register<FuncManager>();
  registry.Register<UIManager>();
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
  registry.Register<TransformTools>();
  registry.Register<Bezier>();
  registry.Register<LevelPanel>();
  registry.Register<SettingPanel>();
  registry.Register<RestartPanel>();
  registry.Register<NextLevelPanel>();
  registry.Register<WinPartPanel>();
  registry.Register<FuncBtnPanel>();
  registry.Register<GuideHand>();
  registry.Register<CollectPanel>();
  registry.Register<CollectBtn>();
}
