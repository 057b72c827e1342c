#pragma once

// What a reward tile, a level or a table row gives; only Money is paid out.
enum class RewardType : int {
  None = 0,
  Money = 1,
  Hammer = 2,
  UndoProp = 3,
  BombProp = 4,
  MaginetProp = 5,
  RefreshProp = 6,
  Power = 7,
  Trophy = 8,
};
