/*
 * Adds Animator to the given registry and records text names for its parameter types and condition
 * modes; those go to EnumNames, not through the registry argument.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>();
  EnumNames::Register<AnimatorParameterType>(
      {{"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}});
  EnumNames::Register<AnimatorConditionMode>(
      {{"If", AnimatorConditionMode::If}, {"IfNot", AnimatorConditionMode::IfNot}});
}

}  // namespace engine
