/*
 * Prepares a level template by expanding its bands and then checking the result, whether it comes
 * from the library or from a level root.
 */
#include "puzzle/LevelTemplate.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "puzzle/BandSpec.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/LevelTemplateCheck.h"

void LevelTemplate::Prepare(engine::GameObject& root, const std::string& file) {
  // Expansion comes first, since the check looks for the models on the bands.
  for (BandSpec* band : root.GetComponentsInChildren<BandSpec>(true)) band->Expand();
  LevelTemplateCheck::Check(root, file);
}

engine::GameObject& LevelTemplate::Load(const std::string& path) {
  engine::GameObject& root = engine::TemplateLibrary::Of().Get(path);
  Prepare(root, path);
  return root;
}

void LevelMessage::PrepareTemplate(const std::string& file) { LevelTemplate::Prepare(gameObject(), file); }
