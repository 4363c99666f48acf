#pragma once

#include <string>

#include "match/rules/stop_play_info.h"

namespace HockeyBase {

class Team;

/// What a banner says.
struct MatchHUDMessage {
    virtual ~MatchHUDMessage() = default;

    std::string MessageType;  ///< the name of the handler that shows it
    float Duration = 0.0f;    ///< seconds of game time
};

struct MatchHUDMessageSimple : MatchHUDMessage {
    std::string MessageText;  ///< a term, or plain text
};

struct MatchHUDMessageStopPlay : MatchHUDMessage {
    Engine::Ref<Team> PenaltyTeam;  ///< the side at fault, if one is
    StopPlayInfo::Reason PenaltyCause = StopPlayInfo::Reason::Unknown;
};

struct MatchHUDMessagePenalty : MatchHUDMessageStopPlay {
    bool PenaltyMajor = false;
};

struct MatchHUDMessageGoal : MatchHUDMessage {
    Engine::Ref<Team> ScoringTeam;  ///< the side that it counts for
    Engine::Ref<Player> GoalScorer;
    Engine::Ref<Player> GoalAssist;
    Engine::Ref<Player> GoalSecondAssist;
    float GoalTime = 0.0f;  ///< seconds left on the period's clock
};

}  // namespace HockeyBase
