#pragma once

// The axis an ObjLookAtCamera keeps its own coordinate on, or None.
enum class SelectXYZ { x = 0, y = 1, z = 2, None = 3 };
