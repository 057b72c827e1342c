#pragma once

// How a camera shake's offset is applied: turned by the camera's rotation, or as it stands.
enum class ShakeSpace { Screen = 0, World = 1 };
