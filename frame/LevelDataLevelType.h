#pragma once

// The kinds of one entry of the level path.
enum class LevelDataLevelType : int { Normal = 0, Hard = 1, Reward = 2 };
