/*
 * Registers the names of the squad roles and countries under their stored type names.
 */
#include "players/squad_rules.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

// The list carries no values, so its order has to match the enumerators.
ENGINE_ENUM(HockeyConstants::SquadRole)
    .StoredAs("HockeyConstants+SquadRole")
    .Values({"None", "Captain", "AlternateCaptain", "AlternateCaptain2"});

// Poland and those after it stand outside the alphabetical run. A new country belongs at the end
// of both lists, since inserting one earlier would shift the numbers behind it.
ENGINE_ENUM(HockeyConstants::Country)
    .StoredAs("HockeyConstants+Country")
    .Values({"None",         "Austria",       "Australia", "Belarus",      "Canada",   "ChinaPR",
             "Croatia",      "CzechRepublic", "Denmark",   "Finland",      "France",   "Germany",
             "GreatBritain", "Guyana",        "Italy",     "Japan",        "Latvia",   "Lithuania",
             "Netherlands",  "Norway",        "Russia",    "Slovakia",     "Slovenia", "SouthKorea",
             "Sweden",       "Switzerland",   "Ukraine",   "UnitedStates", "Poland",   "Hungary",
             "Kazakhstan",   "Turkey",        "Portugal"});

}  // namespace HockeyBase
