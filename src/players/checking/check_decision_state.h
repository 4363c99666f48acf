#pragma once

#include "players/off_puck/chase_states.h"

namespace HockeyBase {

/// At each think the chaser decides whether to line up a body check, a poke check or neither.
class PlayerStateChasePlayerDecideAction : public PlayerStateChaserBase {
public:
    enum class ActionDecision { None, PokeCheck, BodyCheck };
    /// A draw of 0 to 1 has to reach these: 0 is a certain check, and 1 none.
    struct Thresholds {
        float bodyCheck = 1.0f;
        float pokeCheck = 1.0f;
    };

    float ComputeAggressionLevel(const Player& possessionPlayer) const;
    Thresholds ComputeThresholds(const Player& possessionPlayer, float aggression) const;
    ActionDecision SelectAction(Thresholds thresholds) const;

protected:
    void OnAIStateUpdate() override;

private:
    void AdjustForZone(const Player& carrier, Thresholds& thresholds) const;
    void AdjustForGrace(Thresholds& thresholds) const;
    bool CanPinToBoards(const Player& carrier) const;
};

}  // namespace HockeyBase
