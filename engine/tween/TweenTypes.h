#pragma once
// Small option sets of tweens.

namespace engine {

// How a tween repeats: from the start again, back and forth, or each pass on from the last end.
enum class LoopType { Restart, Yoyo, Incremental };

// Fast turns the short way (at most half a turn per axis); FastBeyond360 runs the Euler angles
// numerically, so a target of 720 degrees spins twice.
enum class RotateMode { Fast, FastBeyond360 };

enum class PathType { Linear, CatmullRom };

}  // namespace engine
