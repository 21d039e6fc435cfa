/*
 * Defines the component type that ties GlobalVariables to its content name.
 */
#include "cooking/global_variables.h"

#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<GlobalVariables> kGlobalVariablesType("GlobalVariables");

}  // namespace bistro
