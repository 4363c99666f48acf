#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The intro's title card: who is playing whom. Only the two names are required.
class MatchHUDVersus : public MatchHUDPanel {
public:
    TextRef HomeTeamText, AwayTeamText;
    ImageRef HomeTeamShirtImage, AwayTeamShirtImage;
    TextRef HomeTeamOverallNumber, AwayTeamOverallNumber;
    ImageRef HomeTeamOverallImage, AwayTeamOverallImage;  ///< filled by the rating

protected:
    virtual std::string PresenterEventName() const { return "TeamAtTeam"; }
    void OnSetup() override;
};

/// The card that greets a new user.
class MatchHUDVersusTutorialWelcome : public MatchHUDVersus {
public:
    ImageRef HumanTeamShirtImage;

protected:
    std::string PresenterEventName() const override { return "TeamAtTeamTutorialWelcome"; }
    void OnSetup() override;
};

/// The card that tells a new user which side is his.
class MatchHUDVersusTutorial : public MatchHUDVersusTutorialWelcome {
private:
    std::string PresenterEventName() const override { return "TeamAtTeamTutorial"; }
    void OnSetup() override;
};

}  // namespace HockeyBase
