#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/drawing/sprite.h"
#include "shell/menus/hub_button.h"

namespace Championship {

class HockeyChampionshipBase;

/// A button of the hub that stands for one mode.
class ModeButton : public Shell::HubButton {
public:
    enum class ChampionshipType { Franchise, Online, PlayOffs, WinterGames };

    ChampionshipType GameMode = ChampionshipType::Franchise;

    /// The runner's mode of this kind; null while it has not been made.
    std::shared_ptr<HockeyChampionshipBase> GetChampionship() const;
};

/// The franchise league's next match, or how its season ended.
class PlayButton : public ModeButton {
public:
    ObjectRef NextMatchContainer, EndOfSeasonContainer;
    TextRef ButtonName;
    TextRef HomeTeamName, AwayTeamName;
    ImageRef HomeTeamShirt, AwayTeamShirt;
    TextRef HomeTeamOverall;
    ImageRef HomeTeamOverallRadial;
    TextRef AwayTeamOverall;
    ImageRef AwayTeamOverallRadial;
    TextRef MatchNumber, Message;

    void Refresh() override;

private:
    void ShowSeasonEnd(HockeyChampionshipBase& championship) const;
};

/// A knockout mode: not begun, under way with the user's next tie, or won or lost.
class PlayOffButton : public ModeButton {
public:
    ObjectRef NotStartedContainer, InProgressContainer, FinishedContainer;
    ObjectRef WonContainer;
    ImageRef WinnerShirt;
    TextRef WonMessage;
    std::string WonMessageId = "HUB/Playoffs_Winner";
    ObjectRef LostContainer;
    ImageRef LoserShirt;
    TextRef LostMessage;
    std::string LostMessageId = "HUB/Playoffs_Loser";
    ObjectRef NextFixtureContainer;
    TextRef HomeTeamName, AwayTeamName;
    ImageRef HomeTeamShirt, AwayTeamShirt;
    TextRef HomeTeamOverall;
    ImageRef HomeTeamOverallRadial;
    TextRef AwayTeamOverall;
    ImageRef AwayTeamOverallRadial;
    ObjectRef HomeTeamUserIcon, AwayTeamUserIcon;

    void Refresh() override;
    void PopulateFixture(HockeyChampionshipBase* champ) const;

protected:
    /// Shows the won or the lost panel.
    void ShowResult(HockeyChampionshipBase& champ, bool won) const;
    /// Shows the container of the mode's stage: not begun, under way or over.
    enum class Stage { NotStarted, InProgress, Finished };
    Stage ShowStage(const HockeyChampionshipBase* champ) const;
};

/// The winter games: as a knockout mode, with the round under way and a medal at the end.
class WinterGamesButton : public PlayOffButton {
public:
    TextRef CurrentRound;
    ImageRef MedalImage;
    TextRef MedalMessage;
    std::string MedalMessageId = "WinterGames/YouWonXMedal";
    std::vector<std::string> MedalIds = {"WinterGames/Gold", "WinterGames/Silver",
                                         "WinterGames/Bronze"};
    std::vector<Engine::UI::Sprite> MedalSprites;

    WinterGamesButton() {
        WonMessageId = "HUB/Playoffs_Winner";
        LostMessageId = "HUB/Playoffs_Loser";
    }

    void Refresh() override;
};

}  // namespace Championship
