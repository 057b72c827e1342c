#pragma once

// Where a pool's holder object lives: below the pool manager, the world-space UI canvas or the
// screen-space UI canvas.
enum PoolType : int { Obj = 0, UI = 1, ScreenUI = 2 };
