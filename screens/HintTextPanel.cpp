/*
 * Shows a text on the first idle toast, or on a new one from the pool when all are busy. The list
 * therefore grows only as far as toasts overlap.
 */
#include "screens/HintTextPanel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SetupError.h"
#include "frame/LPoolManager.h"

namespace {
const std::string kPoolKey = "HintText";
}  // namespace

HintText* HintTextPanel::CreateHintText() {
  engine::GameObject* go = LPoolManager::Release(kPoolKey);
  HintText* hint = go->GetComponent<HintText>();
  if (!hint)
    throw engine::SetupError("pool " + kPoolKey + " hands out " + go->Path() +
                             " without a HintText");
  engine::Transform& t = go->transform();
  // Parented first: the position, scale and rotation below are relative to the panel.
  t.SetParent(&transform(), false);
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalScale(glm::vec3(0.5f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return hint;
}

void HintTextPanel::ShowText(const std::string& value) {
  HintText* free = nullptr;
  for (const auto& hint : hintTextList)
    if (hint && hint->Idel()) {
      free = hint.get();
      break;
    }
  if (!free) {
    free = CreateHintText();
    // Listed before it is shown, so later calls can find it once idle.
    hintTextList.emplace_back(free);
  }
  free->Show(value);
}
