#pragma once

// The boosters. The value's name goes into the prop save key, the rewarded-video placement and
// logs, so the names are part of the saved data.
enum class ButtonType : int { AddSlot = 0, Pliers = 1, ClearSlot = 2 };
