#pragma once

// Which album; its name is also the album's save key.
enum class CollectType : int { Store = 0, Jewelry = 1 };
