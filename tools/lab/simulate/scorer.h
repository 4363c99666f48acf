#pragma once

#include "lab/simulate/match_record.h"

namespace Lab {

/// Fills in a record as a match goes on, with what the match's own statistics do not keep.
class Scorer : public Engine::Tracked {
public:
    Scorer(HockeyBase::Match& match, MatchRecord& record);

    /// Call after each frame.
    void Sample();
    /// While the match still exists.
    void Finish();

private:
    SideRecord& SideOf(const HockeyBase::Player& player);
    void OnChangedPossession(HockeyBase::Player* previous, HockeyBase::Player* next);
    void OnShot();
    void OnTarget();

    HockeyBase::Match& _match;
    MatchRecord& _record;
    const HockeyBase::Player* _passer = nullptr;
    const HockeyBase::Player* _shooter = nullptr;  ///< until his shot has been counted on target
    const HockeyBase::Player* _lastShooter = nullptr;  ///< and the band he shot from
    int _lastShotBand = 0;
    float _shotTime = 0;
    bool _isShotUnjudged = false;  ///< a save counts only if the shot would have gone in
};

}  // namespace Lab
