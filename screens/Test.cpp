/*
 * Moves the object that testMode refers to, which need not be this one; without a developer run, a
 * key press and a target, Update does nothing.
 */
#include "screens/Test.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

void Test::Update() {
  if (!engine::Application::devMode() || !engine::Input::GetKeyDown(engine::KeyCode::W)) return;
  Test* target = testMode.get();
  if (!target) return;
  engine::Transform& t = target->transform();
  t.SetPosition(glm::vec3(0.0f));
  engine::DOMove(t, glm::vec3(0.0f, 0.0f, 10.0f), kMoveTime);
}
