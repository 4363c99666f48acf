/*
 * Turns a slot into text for debugging, reading its values through the getters at the time of the
 * call, so the text shows both the current item and the default one as they are then.
 */
#include "sdk/economy/inventory_slot.h"

#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

std::string InventorySlot::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"ItemGroupID", ItemGroupID()},
                                           {"IsEmpty", IsEmpty()},
                                           {"CurrentItem", CurrentItem()},
                                           {"HasDefaultItemDefinition", HasDefaultItemDefinition()},
                                           {"DefaultItemInfo", DefaultItemInfo()}});
}

}  // namespace Tolvane::Economy
