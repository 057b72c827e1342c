#pragma once

// Sent when the coin display refreshes.
struct UpdateAllUIEvent {};
