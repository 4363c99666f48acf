/*
 * Registers the hub tiles' common base, without fields of its own.
 */
#include "shell/menus/hub_button.h"

#include "engine/core/type_table.h"

namespace Shell {

ENGINE_TYPE(HubButton, Engine::Component);

}  // namespace Shell
