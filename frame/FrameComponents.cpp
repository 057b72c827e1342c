/*
 * Enters the enumeration names, then the ten component types of the frame layer, in the registry
 * it is given. RegisterGameComponents does not call this function but lists the same ten types
 * itself, so a frame component added here has to be added there as well.
 */
#include "frame/FrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/Bezier.h"
#include "frame/FuncManager.h"
#include "frame/GameEnumNames.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/LevelManager.h"
#include "frame/LoadingPanel.h"
#include "frame/PackedAssetLoader.h"
#include "frame/TransformTools.h"
#include "frame/UIManager.h"

void RegisterFrameComponents(engine::ComponentRegistry& registry) {
  GameEnumNames::Register();
  registry.Register<FuncManager>();
  registry.Register<UIManager>();
  registry.Register<GameManager>();
  registry.Register<GlobalModelMgr>();
  registry.Register<LevelManager>();
  registry.Register<PackedAssetLoader>();
  registry.Register<LPoolManager>();
  registry.Register<LoadingPanel>();
  registry.Register<TransformTools>();
  registry.Register<Bezier>();
}
