#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The two teams and the score, from the start of a period until its faceoff.
class MatchHUDPeriod : public MatchHUDPanel {
public:
    TextRef PeriodText;
    TextRef HomeTeamText, HomeTeamScoreText;
    ImageRef HomeTeamShirtImage;  ///< optional
    TextRef AwayTeamText, AwayTeamScoreText;
    ImageRef AwayTeamShirtImage;  ///< optional

    void Show() override;

private:
    void OnSetup() override;
    void OnEndPeriod();

    bool _doNotShowTeamVsTeamPanel = false;
};

}  // namespace HockeyBase
