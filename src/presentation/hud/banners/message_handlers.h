#pragma once

#include <vector>

#include "presentation/hud/banners/message.h"
#include "presentation/hud/match_hud_panel.h"

namespace Engine {
class TextParameters;
}

namespace HockeyBase {

/// One kind of banner.
class MatchHUDMessageHandler : public Engine::Component {
public:
    ImageRef TeamShirt;  ///< optional

    /// Called just before its object is shown. A message of a class that it does not know is
    /// passed over.
    virtual void SetupForMessage(const MatchHUDMessage& message) = 0;

protected:
    /// Without a team the shirt is hidden.
    void SetTeamShirt(const Team* team);
    /// The named values that the texts on its object draw on.
    Engine::TextParameters& Parameters() const;
    /// Sets the shirt and "TEAMNAME".
    void SetTeam(const Team* team);
    void SetTranslated(std::string_view parameter, std::string_view term);
};

/// Shows any message in fixed English, for a type that has no banner of its own.
class MatchHUDMessageHandlerPlain : public MatchHUDMessageHandler {
public:
    TextRef Text;

    void SetupForMessage(const MatchHUDMessage& message) override;
};

class MatchHUDMessageHandlerGoal : public MatchHUDMessageHandler {
public:
    // Terms. The last three may embed the players' numbers and names.
    std::string Goal, ShortHandedGoal, PowerplayGoal;
    std::string Scorer, OneAssist, TwoAssist;

    void SetupForMessage(const MatchHUDMessage& message) override;
    void Hide();

private:
    void SetPlayer(const Player* player, std::string_view number, std::string_view name);

    Engine::Ref<Match> _match;
};

class MatchHUDMessageHandlerStopPlay : public MatchHUDMessageHandler {
public:
    std::vector<std::string> PenaltyCauses;  ///< terms, by `StopPlayInfo::Reason`

    void SetupForMessage(const MatchHUDMessage& message) override;
};

class MatchHUDMessageHandlerPenalty : public MatchHUDMessageHandlerStopPlay {
public:
    std::string MinorPenalty, MajorPenalty;  ///< terms

    void SetupForMessage(const MatchHUDMessage& message) override;
};

/// Shows a simple message, translated if it is a term, in the first text below it.
class MatchHUDMessageHandlerSimple : public MatchHUDMessageHandler {
public:
    void SetupForMessage(const MatchHUDMessage& message) override;
};

}  // namespace HockeyBase
