#pragma once

// The role a virtual camera is registered under with the CameraManager.
enum class CameraType { MainCamera = 0, AssistantCamera = 1 };
