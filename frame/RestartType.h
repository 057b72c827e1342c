#pragma once

// The kinds of rescue offered after a loss.
enum class RestartType : int { AddReceiveObj = 0, AddSlots = 1, ClearSlots = 2 };
