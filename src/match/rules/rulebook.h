#pragma once

#include "engine/content/asset.h"

namespace HockeyBase {

/// The rules of a match. Durations are in minutes of the match clock.
class Rulebook : public Engine::Asset {
public:
    enum class PeriodType { Regulation, Overtime, Shootout };
    /// How many more skaters a side has than its opponents.
    enum class AdvantageType {
        PenaltyKillTwo = -2,
        PenaltyKill,
        NoAdvantage,
        PowerPlay,
        PowerPlayTwo
    };
    enum class OvertimeMode { SuddenDeath5Vs5, SuddenDeath4Vs4, SuddenDeath3Vs3 };
    enum class KitRule { HomeKitIsDark, HomeKitIsLight };

    int regulationPeriodDuration = 20;
    int regulationPeriodCount = 3;
    bool canTieMatchInRegulation = false;
    int overtimePeriodDuration = 5;
    OvertimeMode overtimeMode = OvertimeMode::SuddenDeath3Vs3;
    bool hasPenaltyShootout = false;
    int penaltyShootoutShotCount = 3;  ///< per side, before sudden death
    bool canTieMatchInOvertime = false;
    int minorPenaltyDuration = 2;
    int majorPenaltyDuration = 5;

    int regulationWinPointCount = 3;
    int regulationLossPointCount = 0;
    int regulationDrawPointCount = 1;
    int overtimeWinPointCount = 2;
    int overtimeLossPointCount = 1;
    int overtimeDrawPointCount = 1;

    bool icingRule = true;
    bool offsideRule = true;
    bool checkingFromBehindRule = true;
    bool chargingRule = true;
    bool trippingRule = true;

    int RegulationPeriodDurationSeconds() const { return regulationPeriodDuration * 60; }
    int OvertimePeriodDurationSeconds() const { return overtimePeriodDuration * 60; }
    int RegulationMatchDurationSeconds() const {
        return RegulationPeriodDurationSeconds() * regulationPeriodCount;
    }
    int MinorPenaltyDurationSeconds() const { return minorPenaltyDuration * 60; }
    int MajorPenaltyDurationSeconds() const { return majorPenaltyDuration * 60; }
};

/// How long a period's running play takes, in real minutes.
class TimeProfile : public Engine::Asset {
public:
    float RegulationPeriodRealtimeDuration = 1.0f;
    float OvertimePeriodRealtimeDuration = 1.0f;
};

}  // namespace HockeyBase
