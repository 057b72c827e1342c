#pragma once
// Show/Hide: the game's shorthand for activating and deactivating scene objects.

namespace engine {

class Component;
class GameObject;
class Transform;

// A missing object is a SetupError (a scene reference that was never set).
void Show(GameObject* object);
void Hide(GameObject* object);
void Show(Component* component);
void Hide(Component* component);
void Show(Transform* transform);
void Hide(Transform* transform);

}  // namespace engine
