#pragma once

// Build flavours of the publishers; kept for the save and config tables, no operation reads it.
enum class DevelopmentType { WXDevelop = 0, WX = 1, TikTokDevelop = 2, TikTok = 3, Corvane = 4 };
