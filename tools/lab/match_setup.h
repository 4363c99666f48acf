#pragma once

#include <string>

namespace HockeyBase {
class Match;
class MatchGenerator;
}  // namespace HockeyBase

namespace Lab {

/// A match without the menus.
struct MatchSetup {
    static constexpr int kMiddleTier = 2;

    /// A team's id or resource name; empty keeps the generator's own.
    std::string home, away;
    std::string stadium;
    int tier = kMiddleTier;
    bool homeIsHuman = false, awayIsHuman = false;

    /// A copy of the shipped generator, ready for `GenerateMatch`.
    HockeyBase::MatchGenerator& MakeGenerator() const;
};

/// Presses skip if the match is waiting for it: in the intro, a replay or a statistics screen.
void SkipIfWaiting(HockeyBase::Match& match);

}  // namespace Lab
