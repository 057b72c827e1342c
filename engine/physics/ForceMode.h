#pragma once
namespace engine {

// How Rigidbody::AddForce reads its vector: a force (mass-dependent, over the step), an
// acceleration (over the step), an impulse (mass-dependent, at once) or a velocity change.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
