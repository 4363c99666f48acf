/*
 * Registers the pack kinds by name, in the order PackType declares them.
 */
#include "shell/pack_type.h"

#include "engine/core/type_table.h"

namespace Shell {

ENGINE_ENUM(PackType)
    .StoredAs("Pack+PackType")
    .Values({"Free", "Club", "Bronze", "Silver", "Gold", "Legendary", "Daily", "ClubPaid"});

}  // namespace Shell
