/*
 * Describes the rulebook and the time profile to the engine's type table, so that their settings
 * can be reached by name. The enums come first, then the two assets that hold the fields.
 */
#include "match/rules/rulebook.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

// Names are given without numbers, so they have to follow the order of the enumerators.
ENGINE_ENUM(Rulebook::OvertimeMode)
    .Values({"SuddenDeath5Vs5", "SuddenDeath4Vs4", "SuddenDeath3Vs3"});
ENGINE_ENUM(Rulebook::KitRule).Values({"HomeKitIsDark", "HomeKitIsLight"});

// Durations are entered in whole minutes and converted by the class: 20 minutes make 1200 seconds,
// and three such periods 3600.
ENGINE_TYPE(Rulebook, Engine::Asset)
    .Field("regulationPeriodDuration", &Rulebook::regulationPeriodDuration)
    .Field("regulationPeriodCount", &Rulebook::regulationPeriodCount)
    .Field("canTieMatchInRegulation", &Rulebook::canTieMatchInRegulation)
    .Field("overtimePeriodDuration", &Rulebook::overtimePeriodDuration)
    .Field("overtimeMode", &Rulebook::overtimeMode)
    .Field("hasPenaltyShootout", &Rulebook::hasPenaltyShootout)
    .Field("penaltyShootoutShotCount", &Rulebook::penaltyShootoutShotCount)
    .Field("canTieMatchInOvertime", &Rulebook::canTieMatchInOvertime)
    .Field("minorPenaltyDuration", &Rulebook::minorPenaltyDuration)
    .Field("majorPenaltyDuration", &Rulebook::majorPenaltyDuration)
    .Field("regulationWinPointCount", &Rulebook::regulationWinPointCount)
    .Field("regulationLossPointCount", &Rulebook::regulationLossPointCount)
    .Field("regulationDrawPointCount", &Rulebook::regulationDrawPointCount)
    .Field("overtimeWinPointCount", &Rulebook::overtimeWinPointCount)
    .Field("overtimeLossPointCount", &Rulebook::overtimeLossPointCount)
    .Field("overtimeDrawPointCount", &Rulebook::overtimeDrawPointCount)
    .Field("icingRule", &Rulebook::icingRule)
    .Field("offsideRule", &Rulebook::offsideRule)
    .Field("checkingFromBehindRule", &Rulebook::checkingFromBehindRule)
    .Field("chargingRule", &Rulebook::chargingRule)
    .Field("trippingRule", &Rulebook::trippingRule);

// Real minutes, unlike the rulebook's. With the defaults a 20-minute period is played in one, so
// the match clock covers 20 seconds in each real second.
ENGINE_TYPE(TimeProfile, Engine::Asset)
    .Field("RegulationPeriodRealtimeDuration", &TimeProfile::RegulationPeriodRealtimeDuration)
    .Field("OvertimePeriodRealtimeDuration", &TimeProfile::OvertimePeriodRealtimeDuration);

}  // namespace HockeyBase
