#include "frame/GlobalModelMgr.h"

#include "frame/_GlobalModel.h"

void GlobalModelMgr::Awake() {
  SingletonManager<GlobalModelMgr>::Awake();
  globalModel_ = _GlobalModel::Interface().GetModel<IGlobalModel>();
}

void GlobalModelMgr::OnDestroy() {
  SingletonManager<GlobalModelMgr>::OnDestroy();
  // A later scene gets a fresh model that reads the counters again.
  globalModel_.reset();
  _GlobalModel::Reset();
}
