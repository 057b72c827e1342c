/*
 * Forwards single-pulse requests to the haptics manager when the switch is on and such a manager
 * can be found, and otherwise drops them silently.
 */
#include "frame/DeviceVibrate.h"

#include "engine/core/Log.h"
#include "frame/FuncManager.h"
#include "frame/IHapticPulse.h"

void DeviceVibrate::Trigger(VibrateType type, int /*repeat*/) {
  if (!property.Value()) return;
  if (IHapticPulse* haptics = FuncManager::FindManagerOf<IHapticPulse>()) haptics->Pulse(static_cast<int>(type));
}

void DeviceVibrate::Trigger(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) {
  (void)property.Value();
}

void DeviceVibrate::Stop() {
  engine::Log::Info("停止震动");
}
