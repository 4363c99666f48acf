#pragma once

#include "club/decks/deck.h"

namespace Club {

/// The user's club as a deck. It holds nothing: it always shows the team manager's current club.
class FranchiseDeck : public Deck {
public:
    FranchiseSquad& Squad() override;
    CardCollection& Cards() override;
    FranchiseLineStrategy& Strategy() override;

    /// Also rolls for injuries in the squad, and lets the injured outside it recover by a match.
    void OnMatchEnded(HockeyBase::Match* match) override;

protected:
    void CreditGoal(const HockeyBase::ShotStat& shot) override;
};

}  // namespace Club
