/*
 * Hands a typed vibration to VibratorManager only while property.Value() is true; the repeat count
 * is ignored, and Stop only logs.
 */
#include "services/DeviceVibrate.h"

#include "engine/core/Log.h"
#include "services/VibratorManager.h"

void DeviceVibrate::Trigger(VibrateType type, int /*repeat*/) {
  if (property.Value()) VibratorManager::Trigger(static_cast<int>(type));
}

void DeviceVibrate::Trigger(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) {
  (void)property.Value();
}

void DeviceVibrate::Stop() {
  engine::Log::Info("停止震动");
}
