#pragma once

#include <string>
#include <vector>

#include "competitions/hub/mode_buttons.h"

namespace Championship {

class ClubLeagueTeam;
class PlayOffMode;
class LeagueBase;

/// The league's place on the hub: level, tier and the trophies either side of it, the user's
/// place, played, won, points and games left, and how far the club is towards the next tier.
class StandingsButton : public ModeButton {
public:
    ObjectRef Container;
    TextRef LevelNumber, LeaguePosition, CurrentTierText, ProgressToNextTierText;
    TextRef Played, Won, Points, GamesRemaining;
    ImageRef PreviousTrophy, CurrentTrophy, NextTrophy;
    std::vector<Engine::UI::Sprite> Trophies;  ///< by club tier
    ImageRef ProgressSlider;

    void Refresh() override;
    void RefreshTierText();
    void RefreshPositionPlayedWonPointsRemainingText(const LeagueBase& league,
                                                     const ClubLeagueTeam& row);
    void RefreshTrophyImages();
    void RefreshProgressBar();
};

/// The user's tie in the play-offs: the two teams and their wins, the round and the rules chosen.
class StandingsButtonPlayoffs : public ModeButton {
public:
    ObjectRef Container, NotStartedContainer;
    TextRef HomeTeamName, AwayTeamName, HomeWins, AwayWins, GamesRemaining, CurrentRound, Rules;
    std::vector<std::string> DifficultyIds;  ///< terms, by difficulty
    std::vector<std::string> BestOfIds;      ///< terms for best of 1, 3, 5 and 7

    void Refresh() override;
    /// Empty outside the list.
    std::string GetBestOfString(int bestOf) const;
    std::string GetDifficultyString(int difficulty) const;
    void PopulatePair(PlayOffMode& champ);
};

/// The user's winter-games group, or the stage of its knockout.
class StandingsButtonWinterGames : public ModeButton {
public:
    ObjectRef Container, NotStartedContainer, GroupContainer, KnockoutContainer;
    TextRef LeaguePosition, Played, Won, Points, GamesRemaining, Header, StageName;

    void Refresh() override;
    void RefreshPositionPlayedWonPointsRemainingText(const LeagueBase& league,
                                                     const ClubLeagueTeam& row);
};

}  // namespace Championship
