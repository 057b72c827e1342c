#pragma once
// Developer aid: the logger switch, and in a developer run the D key, which wipes the player's
// progress (the preferences and the save file together, so that neither contradicts the other).
#include "frame/BaseFuncManager.h"

class DebugManager : public BaseFuncManager {
 public:
  bool logEnabled = true;

  // Deletes every preference and every save-file entry.
  static void DeleteAll();

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "logEnabled", logEnabled); }

 protected:
  void Start() override;
  void Update() override;
};
