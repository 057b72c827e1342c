/*
 * Hands sound requests to a shared player, but only while a switch that starts off is on.
 */
#include "frame/SoundManager.h"

#include "engine/core/Log.h"

void SoundManager::Init(std::shared_ptr<ISoundPlayer> player) {
  curSound_ = std::move(player);
  // One listener however often the channel is initialised.
  if (listenerId_ == 0)
    listenerId_ = property_.StartListener([this](bool isOpen) { OnSwicth(isOpen); });
}

void SoundManager::OnSwicth(bool isOpen) {
  if (curSound_) curSound_->IsOpen(isOpen);
}

void SoundManager::Play(int id, bool isLoop) {
  if (curSound_ && property_.Value()) curSound_->Play(id, isLoop);
}

void SoundManager::Stop(int id) {
  if (!curSound_) {
    engine::Log::Error("音效没有初始化");
    return;
  }
  // While the switch is off a stop is dropped too; the player hears of the switch through IsOpen.
  if (property_.Value()) curSound_->Stop(id);
}
