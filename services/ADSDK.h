#pragma once

// Which ad module the factory makes.
enum class ADSDK { None = 0, MaxAd = 1 };
