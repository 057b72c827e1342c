#include "frame/BaseUIManager.h"

#include "engine/core/GameObject.h"

void BaseUIManager::Show() {
  ShowIng = true;
  LShow();
}

void BaseUIManager::Hide() {
  ShowIng = false;
  LHide();
}

void BaseUIManager::LShow() { gameObject().SetActive(true); }
void BaseUIManager::LHide() { gameObject().SetActive(false); }

void BaseUIManager::Awake() { Adapt(); }
