#pragma once

// Which analytics module the factory makes.
enum class DataAnalyticsSDK { None = 0, HV = 1, Corvane = 2 };
