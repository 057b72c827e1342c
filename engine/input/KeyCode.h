/*
 * Names the keys that Input queues and reports.
 */
#pragma once

namespace engine {

enum class KeyCode { None, A, D, H, J, K, Q, S, W, Escape, Space, Return };

}  // namespace engine
