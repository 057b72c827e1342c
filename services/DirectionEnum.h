#pragma once

// The axis a BaseRotation spins about.
enum class DirectionEnum { X = 0, Y = 1, Z = 2 };
