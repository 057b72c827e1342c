#pragma once

namespace engine {

// The effectors an animator can pull towards a goal in its IK pass.
enum class AvatarIKGoal { LeftHand = 0, RightHand = 1 };

}  // namespace engine
