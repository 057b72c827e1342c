/*
 * Applies the logger switch once at start, then polls every frame for the key that wipes the
 * stored progress.
 */
#include "screens/DebugManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"

void DebugManager::Start() { engine::Log::SetEnabled(logEnabled); }

void DebugManager::Update() {
  // Outside a developer run the test stops here, before the key is read.
  if (!engine::Application::devMode() || !engine::Input::GetKeyDown(engine::KeyCode::D)) return;
  engine::Log::Info("DeleteAll:------------------------------------");
  DeleteAll();
}

void DebugManager::DeleteAll() {
  engine::PlayerStore& store = engine::PlayerStore::Current();
  store.prefs().DeleteAll();
  store.saveFile().DeleteAll();
}
