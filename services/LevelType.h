#pragma once

// The kind of a level, as one revive report names it.
enum class LevelType { NormaLevel = 0, BonusLevel = 1, ChallengeEasyLevel = 2, ChallengeHardLevel = 3, BossLevel = 4 };
